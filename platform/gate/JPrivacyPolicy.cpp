/*
 * Makes the start of the game depend on a stored consent: OnStart hides the view, then showPPScene
 * either loads the start scene or shows the view and leaves the choice to its buttons.
 */
#include "platform/gate/JPrivacyPolicy.h"

#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "platform/channel/ClientIdeSystem.h"
#include "platform/widgets/DialogParts.h"

namespace mirvel {
namespace {

constexpr int START_SCENE_INDEX = 1;

} // namespace

void JPrivacyPolicy::OnStart() {
    _view.SetActive(false);
    DialogParts::AdaptCanvas(object());
    showPPScene();
}

void JPrivacyPolicy::showPPScene() {
    if (Prefs::GetString(CONSENT_KEY) == AGREED)
        openGame();
    else
        _view.SetActive(true);
}

void JPrivacyPolicy::openGame() {
    Scenes::Load(START_SCENE_INDEX);
}

void JPrivacyPolicy::showPP() {
    ClientIdeSystem::Control(ClientIde::Yscl);
}

void JPrivacyPolicy::onEnter() {
    Prefs::SetString(CONSENT_KEY, AGREED);
    openGame();
}

// Nothing is stored here, so the next start asks again.
void JPrivacyPolicy::onExit() {
    ClientIdeSystem::Control(ClientIde::Quit);
}

} // namespace mirvel
