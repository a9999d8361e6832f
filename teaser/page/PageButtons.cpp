/*
 * Moves the player between the front page, the puzzle collection and the brain-teaser menu.
 * ButtonScript connects the button on its object to OnClick, and the handlers reach the page and
 * the back button through their static instances.
 */
#include "teaser/page/PageButtons.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/scene/TransformEX.h"
#include "platform/ads/ADManager.h"
#include "teaser/TeaserScenes.h"
#include "teaser/page/CameraUnit.h"
#include "teaser/page/ToolkitStage.h"

namespace mirvel::teaser {
namespace {

// The menu can be opened on its own, without the page.
void Show(const Behaviour* part, bool shown) {
    if (part)
        part->object().SetActive(shown);
}

} // namespace

void ButtonScript::OnStart() {
    bt = object().Get<widgets::Button>();
    if (!bt)
        return Log::Error("@ButtonScript there is no button on {}", object().path());
    bt->onClick.Add({this, &ButtonScript::OnClick});
}

void VorinShow::OnClick() {
    CameraUnit::SetLobbyCamera(true);
    CameraUnit::atScene = 0;
    ToolkitStage::Switch(true);
    Show(VorinBackBtn::instance, true);
    Show(MainPage::instance, false);
    ADManager::ShowCustom(ADTag::ChooseStageAD, true);
}

void VorinBackBtn::OnCreate() {
    // Stored before the object is hidden, so that VorinShow can find the button and show it.
    instance = this;
    object().SetActive(false);
}

void VorinBackBtn::OnClick() {
    Show(MainPage::instance, true);
    ToolkitStage::Switch(false);
}

// The menu is loaded on top of the lobby, which is parked and not unloaded; TuskovBackBtn can
// therefore bring it back without loading it.
void TuskovShow::OnClick() {
    Scenes::Load(TeaserScenes::MENU, LoadMode::Additive);
    CameraUnit::SetLobbyCamera(false);
    CameraUnit::SetMainCamera(true);
    Show(MainPage::instance, false);
    ToolkitStage::Switch(false);
    CameraUnit::atScene = 1;
    Show(VorinBackBtn::instance, false);
    ADManager::ShowCustom(ADTag::ChooseStageAD, false);
}

// The toolkit stays off here because the page is in front; VorinShow switches it on.
void TuskovBackBtn::OnClick() {
    CameraUnit::SetLobbyCamera(true);
    CameraUnit::atScene = 0;
    Show(VorinBackBtn::instance, true);
    Show(MainPage::instance, true);
    Scenes::Unload(TeaserScenes::MENU);
}

void LoadSceneBtn::OnClick() {
    Scenes::Load(loadScene);
}

void ReOpenChallenge::OnClick() {
    if (SceneObject* stage = TransformEX::FindEx(ToolkitStage::OBJECT_NAME))
        stage->SetActive(true);
}

} // namespace mirvel::teaser
