/*
 * Puts a component's theme controller on the right page at construction, and again when the
 * player's theme or the third-party link state changes.
 */
#include "progression/view/theme/GameThemeControllerProxy.h"

#include "framework/messaging/Message.h"
#include "progression/model/CharModel.h"
#include "progression/view/theme/Themes.h"

namespace mirvel {
namespace {

constexpr std::string_view THEME_CONTROLLER = "ctrlTheme";

} // namespace

GameThemeControllerProxy::GameThemeControllerProxy(Component& gComponent) : _gComponent(gComponent) {
    // A component without the controller registers no listeners, so later theme changes pass it
    // by.
    if (!gComponent.GetController(THEME_CONTROLLER))
        return;
    RefreshGameTheme();
    const Listener refresh{this, &GameThemeControllerProxy::RefreshGameTheme};
    CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, refresh);
    Message::AddListener(MsgType::THIRD_AD_IMPORT_LINK_UPDATE, refresh);
}

void GameThemeControllerProxy::RefreshGameTheme() {
    // The controller is looked up on each refresh, so no pointer to it has to be kept valid.
    if (Controller* ctrlTheme = _gComponent.GetController(THEME_CONTROLLER))
        ctrlTheme->SetSelectedPage(EnumName(Themes::Shown()), Controller::Notify::No);
}

} // namespace mirvel
