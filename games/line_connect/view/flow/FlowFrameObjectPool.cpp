/*
 * Keeps cell components for reuse between boards. The reset function undoes what a board did to a
 * cell, and the pool is emptied on restart and on shutdown.
 */
#include "games/line_connect/view/flow/FlowFrameObjectPool.h"

#include "UI/Flow/FlowLineFrame.h"
#include "engine/loop/Engine.h"
#include "lobby/flow/GameManager.h"

namespace mirvel::line_connect {
namespace {

using UI::Flow::UIFlowGridFrame;

// Whatever FlowBoardView shows, scales or plays on a cell must be undone here, or it turns up on a
// later board.
void ResetGridFrame(Owned<UIFlowGridFrame>& frmGrid) {
    // Stopped first, so that no transition changes the values that are reset below.
    for (Transition* transition : {frmGrid->tInit, frmGrid->tComplete, frmGrid->frmLine->tHeadClick,
                                   frmGrid->frmLine->tTailTouchBegin, frmGrid->frmLine->tTailTouchEnd})
        transition->Stop();
    for (Element* layer : {frmGrid->frmLine, frmGrid->frmLine2, frmGrid->frmLineBg, frmGrid->frmLineBg2})
        layer->SetVisible(false);
    frmGrid->frmLine->imgCircle->SetScale(1);
    frmGrid->frmLine->imgCircleShadow->SetScale(1);
    frmGrid->imgBridge->SetVisible(false);
    frmGrid->imgTip->SetVisible(false);
    frmGrid->SetAlpha(1);
}

} // namespace

FlowFrameObjectPool& FlowFrameObjectPool::inst() {
    // Created on the first call, which is also when it subscribes to the two events.
    static FlowFrameObjectPool pool;
    return pool;
}

FlowFrameObjectPool::FlowFrameObjectPool()
    : gridFramePool([] { return UIFlowGridFrame::CreateInstance(); }, &ResetGridFrame) {
    GameManager::inst().onRestart.Add({this, &FlowFrameObjectPool::Dispose});
    Engine::onShutdown().Add({this, &FlowFrameObjectPool::Dispose});
}

} // namespace mirvel::line_connect
