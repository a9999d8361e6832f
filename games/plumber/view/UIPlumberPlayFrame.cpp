/*
 * Fills the grid with a node for each cell of the square board and, on the tutorial's board, leads
 * a hand over three cells. A tap on a guided cell books the next step and sends the hand ahead;
 * the message that a turn has been shown then unlocks the booked step. The guide ends with the tap
 * on the last cell or with the win, whichever comes first.
 */
#include "games/plumber/view/UIPlumberPlayFrame.h"

#include "framework/messaging/Message.h"
#include "games/plumber/model/PlumberModel.h"
#include "games/plumber/view/UIPipeNode.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

namespace {

struct GuideStep {
    int cell;
    Vec2 finger;
};

constexpr int GUIDE_MAP_LENGTH = 5;
constexpr int GUIDE_STEP_COUNT = 3;
// Cells count from 0 along the rows: 11 = 2 * 5 + 1 is the second cell of the third row, and the
// other two follow to its right.
const std::array<GuideStep, GUIDE_STEP_COUNT> GUIDE_STEPS{{{11, {155, 280}}, {12, {275, 280}}, {13, {395, 280}}}};
constexpr float FINGER_MOVE_SECONDS = 0.5f;

// A designer may pack any board as the first stage, and the hand fits only the tutorial's.
bool IsTutorial(const PlumberModel& model) {
    const auto hasStraight = [&](const GuideStep& step) { return model.GetPipeType(step.cell) == PipeType::STRAIGHT; };
    // The length is tested before the cells, because on a board of another size these indexes mean
    // other places, and a board of length 3 ends at cell 8.
    return model.mode == 1 && model.level == 1 && model.mapLength == GUIDE_MAP_LENGTH &&
           std::ranges::all_of(GUIDE_STEPS, hasStraight);
}

} // namespace

void UIPlumberPlayFrame::InitInfo() {
    PlumberModel& model = PlumberModel::inst();
    ctrlMapScale->SetSelectedPage(std::to_string(model.mapLength));
    lstMap->SetColumnCount(model.mapLength);
    lstMap->itemRenderer = {this, &UIPlumberPlayFrame::OnItemRender};
    lstMap->SetNumItems(model.mapLength * model.mapLength);
    model.guideMode = IsTutorial(model);
    // The list must have its items by now, since StartGuide locks three of them and listens to
    // their clicks.
    if (model.guideMode)
        StartGuide();
}

void UIPlumberPlayFrame::OnItemRender(int index, Element& item) {
    item.As<UIPipeNode>()->InitInfo(index);
}

void UIPlumberPlayFrame::SpinAllPipes() {
    for (Element* item : lstMap->children())
        item->As<UIPipeNode>()->RotateAllPipe();
}

void UIPlumberPlayFrame::StartGuide() {
    auto* finger = AddChild(Common::UICommonGuideFrame::CreateInstance());
    finger->name = "finger";
    finger->SetPosition(GUIDE_STEPS.front().finger);
    finger->tClick->PlayEndlessly();
    _finger = finger;
    txtGuide->SetVisible(true);
    UnlockOnly(0);

    // The hand owns the tutorial's listeners, so they all end with it.
    for (int step = 0; step < GUIDE_STEP_COUNT; ++step)
        GuidePipe(step).onClick.Add({finger, [this, step] { OnGuidePipeClick(step); }});
    Message::AddListener(MsgType::PIPE_UI_ROTATE_OVER, {finger, [this] { OnPipeUiRotateOver(); }});
    PlumberModel::inst().AddListener(PlumberEvent::ACCESS_ALL_ANSWER, {finger, [this] { StopGuide(); }});
}

// Needs a living hand, so it may be called only while guideMode is set.
void UIPlumberPlayFrame::ResetGuide() {
    _fingerMove.Kill();
    _finger->SetPosition(GUIDE_STEPS.front().finger);
    UnlockOnly(0);
    // The next turn to finish must unlock the first pipe, not a step booked by a tap before the
    // reset.
    _stepAfterTurn = 0;
}

void UIPlumberPlayFrame::StopGuide() {
    // Also keeps PlumberWindow from calling ResetGuide once the hand is gone.
    PlumberModel::inst().guideMode = false;
    for (int step = 0; step < GUIDE_STEP_COUNT; ++step)
        GuidePipe(step).SetTouchable(true);
    if (_finger)
        _finger->Dispose();
}

void UIPlumberPlayFrame::OnGuidePipeClick(int step) {
    const int next = step + 1;
    // The tap on step 2 gives next = 3, past the last step, so the guide ends at once without
    // waiting for the turn.
    if (next == GUIDE_STEP_COUNT)
        return StopGuide();
    _stepAfterTurn = next;
    // The player may tap while the hand is still on its way, so the old move is stopped before a
    // new one starts.
    _fingerMove.Kill();
    _fingerMove = _finger->TweenMove(GUIDE_STEPS[next].finger, {.seconds = FINGER_MOVE_SECONDS});
}

void UIPlumberPlayFrame::OnPipeUiRotateOver() {
    // Taking the step out makes it count once, so later turns unlock nothing. The test is for a
    // booked step, not for its value, so step 0 passes too.
    if (const std::optional<int> step = std::exchange(_stepAfterTurn, std::nullopt))
        UnlockOnly(*step);
}

void UIPlumberPlayFrame::UnlockOnly(int step) {
    for (int other = 0; other < GUIDE_STEP_COUNT; ++other)
        GuidePipe(other).SetTouchable(other == step);
}

Element& UIPlumberPlayFrame::GuidePipe(int step) const {
    // Relies on the list's children standing in cell order.
    return *lstMap->GetChildAt(GUIDE_STEPS[step].cell);
}

} // namespace mirvel::UI::Plumber
