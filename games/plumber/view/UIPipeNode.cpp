/*
 * Turns a tap on a cell into a rotation in the model, then waits for the pictures to catch up. The
 * cell locks itself on the tap, its pipes report when their views have finished turning, and the
 * last report announces the turn and unlocks the cell.
 */
#include "games/plumber/view/UIPipeNode.h"

#include "framework/messaging/Message.h"
#include "framework/sound/SoundTool.h"
#include "games/plumber/model/PlumberTool.h"
#include "games/plumber/view/UIPipeView.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

namespace {

constexpr const char* CLICK_SOUND = "Sound/Plumber/pipe_click";
constexpr float WIN_SPIN_SECONDS = 0.25f;

} // namespace

void UIPipeNode::ConstructFromXML() {
    UIPipeNodeFields::ConstructFromXML();
    onClick.Add({this, &UIPipeNode::OnPipeClick});
}

void UIPipeNode::InitInfo(int index) {
    _indexInMap = index;
    InitPipeUI();
}

void UIPipeNode::InitPipeUI() {
    const PipeList* cell = PlumberModel::inst().GetPipeModel(_indexInMap);
    if (!cell)
        return;
    _pipeUIs = UIPipeView::ShowCell(*this, *cell);
    for (const PipePtr& pipe : *cell)
        pipe->AddListener(PlumberEvent::ONE_PIPE_ROTATE_OVER, {this, &UIPipeNode::OnPipeUiRotateOver});
}

void UIPipeNode::OnPipeClick() {
    PlumberTool::inst().RotatePipeModel(_indexInMap, true);
    SetTouchable(false);
    SoundTool::inst().PlaySoundEffect(CLICK_SOUND);
}

void UIPipeNode::OnPipeUiRotateOver() {
    // With two pipes in the cell, the first report makes the count 1 and returns; the second makes
    // it 2 and goes on.
    if (++_uiRotateCount < _pipeUIs.size())
        return;
    Message::Send(MsgType::PIPE_UI_ROTATE_OVER);
    SetTouchable(true);
    _uiRotateCount = 0;
}

void UIPipeNode::RotateAllPipe() {
    // The model is not involved: 90 degrees become 450, which looks the same as 90.
    for (UIPipeView* view : _pipeUIs)
        view->TweenRotation(view->rotation() + FULL_TURN, {.seconds = WIN_SPIN_SECONDS});
}

} // namespace mirvel::UI::Plumber
