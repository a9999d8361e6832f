/*
 * Draws the pipes of a cell and keeps each picture in step with its model. ShowCell creates and
 * binds a view for each pipe; after that, colour events change the picture's page and rotate
 * events start a tween towards the model's angle. When the tween ends, the view takes the model's
 * angle and reports the turn through the pipe, unless the pipe is a terminal.
 */
#include "games/plumber/view/UIPipeView.h"

#include "UI/Plumber/KneedPipe.h"
#include "UI/Plumber/StartPipe.h"
#include "UI/Plumber/StraightPipe.h"
#include "UI/Plumber/TModePipe.h"
#include "games/plumber/view/UIEndPipe.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

namespace {

Owned<UIPipeView> CreateView(PipeType type) {
    switch (type) {
        case PipeType::KNEED:
            return UIKneedPipe::CreateInstance();
        case PipeType::TMODE:
            return UITModePipe::CreateInstance();
        case PipeType::START:
            return UIStartPipe::CreateInstance();
        case PipeType::END:
            return UIEndPipe::CreateInstance();
        default:
            return UIStraightPipe::CreateInstance();
    }
}

} // namespace

std::vector<UIPipeView*> UIPipeView::ShowCell(Component& node, const PipeList& cell) {
    std::vector<UIPipeView*> views;
    for (const PipePtr& pipe : cell) {
        UIPipeView* view = node.AddChild(CreateView(pipe->pipeType()));
        view->BindPipe(pipe);
        // The order of the list matters: a straight pipe becomes the bridge only when another pipe
        // of the cell comes before it.
        if (!views.empty() && pipe->pipeType() == PipeType::STRAIGHT)
            view->ctrlLayer->SetSelectedPage("bridge");
        views.push_back(view);
    }
    return views;
}

void UIPipeView::BindPipe(const PipePtr& pipeModel) {
    _pipeModel = pipeModel;
    _pipeModel->AddListener(PlumberEvent::PIPE_COLOR_CHANGE, {this, &UIPipeView::OnColorChange});
    _pipeModel->AddListener(PlumberEvent::PIPE_ROTATE, {this, &UIPipeView::RotatePipeUI});
    // Events tell only of later changes, so the present angle and colour are shown here, without a
    // tween.
    ShowRotation(_pipeModel->rotation());
    OnColorChange();
}

void UIPipeView::OnColorChange() {
    ctrlColor->SetSelectedIndex(_pipeModel->GetColorIndex());
}

// Always clockwise, from wherever a running turn has got to.
void UIPipeView::RotatePipeUI() {
    const float from = std::fmod(rotation(), FULL_TURN);
    // Adding a full turn keeps the difference from going negative: shown at 270 with the model at
    // 0, 0 - 270 + 360 gives 90 degrees forward.
    const float turn = std::fmod(_pipeModel->rotation() - from + FULL_TURN, FULL_TURN);
    if (turn == 0 && !_turning.IsPlaying())
        return;
    _turning.Kill();
    // Only whole quarters count towards the time. A turn caught at 30 on its way to 180 has 150
    // degrees left and takes the time of one quarter.
    const int quarters = static_cast<int>(turn) / QUARTER_TURN;
    const float seconds = quarters * PlumberDefine::ROTATE_DURATION;
    _turning = Tween::Value(this, from, from + turn, {.seconds = seconds, .ease = Ease::Linear},
                            [this](float degrees) { ShowRotation(degrees); });
    _turning.OnComplete({this, &UIPipeView::OnTurnShown});
}

void UIPipeView::OnTurnShown() {
    // The tween can end at a full turn, such as 270 + 90 = 360, where the model says 0.
    ShowRotation(_pipeModel->rotation());
    if (!IsTerminal(_pipeModel->pipeType()))
        _pipeModel->SendEvent(PlumberEvent::ONE_PIPE_ROTATE_OVER);
}

void UIPipeView::ShowRotation(float degrees) {
    SetRotation(degrees);
    // Turning the emblem back by the same angle keeps it upright. Art without an emblem is
    // skipped.
    if (Element* emblem = GetChild("emblem"))
        emblem->SetRotation(-degrees);
}

} // namespace mirvel::UI::Plumber
