/*
 * Ties the wait frame to the stage, so that it listens for the game start and for scene changes
 * only while it is shown. Both signals, and the end of the start effect, lead to CloseWait, which
 * has UIRoot close the wait.
 */
#include "app/startup/UIModalWaitingFrame.h"

#include "engine/scene/Scenes.h"
#include "framework/loading/SceneDef.h"
#include "framework/messaging/Message.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::UI::Preload {

Routine UIModalWaitingFrame::PlayStartEffect() {
    co_await NextFrame();
    tShow->Play({this, &UIModalWaitingFrame::CloseWait});
}

void UIModalWaitingFrame::ConstructFromResource() {
    UIModalWaitingFrameFields::ConstructFromResource();
    onAddedToStage.Add({this, &UIModalWaitingFrame::OnAddedToStage});
    onRemovedFromStage.Add({this, &UIModalWaitingFrame::OnRemovedFromStage});
}

void UIModalWaitingFrame::OnAddedToStage() {
    // Sets full size at each showing, whatever an earlier one left behind.
    imgTop->SetScale(1);
    imgBottom->SetScale(1);
    Message::AddListener(MsgType::GAME_START, {this, &UIModalWaitingFrame::CloseWait});
    Scenes::onActiveSceneChanged().Add({this, &UIModalWaitingFrame::OnActiveSceneChanged});
}

void UIModalWaitingFrame::OnRemovedFromStage() {
    // Must match OnAddedToStage entry for entry, or the frame would still be called after it has
    // left the stage.
    Message::RemoveListener(MsgType::GAME_START, {this, &UIModalWaitingFrame::CloseWait});
    Scenes::onActiveSceneChanged().Remove({this, &UIModalWaitingFrame::OnActiveSceneChanged});
}

void UIModalWaitingFrame::OnActiveSceneChanged(const std::string&, const std::string& changedScene) {
    if (changedScene == SceneDef::PRELOAD || changedScene == SceneDef::LOBBY)
        CloseWait();
}

void UIModalWaitingFrame::CloseWait() {
    UIRoot::inst().CloseModalWait();
}

} // namespace mirvel::UI::Preload
