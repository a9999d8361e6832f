/*
 * Ties the theme to the palette, the components' pages and the snow. Install hooks in the proxy
 * factory, registers the snow's builder under its template name and selects a palette now and on
 * each theme change. Palette and proxies ask Shown rather than CharModel, so WASTELAND can stand
 * in for NORMAL on screen while the stored choice stays NORMAL.
 */
#include "progression/view/theme/Themes.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Template.h"
#include "framework/ui/ComponentBases.h"
#include "progression/model/CharModel.h"
#include "progression/view/theme/GameThemeControllerProxy.h"

namespace mirvel {
namespace {

void SelectPalette() {
    Palette::Select(EnumName(Themes::Shown()));
}

std::unique_ptr<Owner> CreateProxy(Component& component) {
    return std::make_unique<GameThemeControllerProxy>(component);
}

// In screen units around the screen's centre. The flakes are ice blue, as white ones would vanish on the cards.
void BuildSnow(SceneObject& effect) {
    constexpr float ABOVE_SCREEN = 24;
    SceneObject& cloud = effect.CreateChild("cloud");
    // Flakes are at most 28 in size, so starting 24 above the edge keeps their appearance out of
    // sight.
    cloud.localPosition.y = Screen::HEIGHT / 2.0f + ABOVE_SCREEN;
    // Two flakes a second that live 13 seconds make about 26 at a time. Their directions spread 10
    // degrees to either side of 270.
    cloud.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                               .prewarm = true,
                                               .rateOverTime = 2,
                                               .area = {Screen::WIDTH, 0},
                                               .lifetime = 13,
                                               .direction = {260, 280},
                                               .speed = {60, 95},
                                               .spin = {-40, 40},
                                               .picture = Picture::Named("UI/Common/themes/snowflake"),
                                               .colors = {Paint("#9CC8E4D0")},
                                               .size = {14, 28},
                                               .fadeFrom = 0.85f});
}

} // namespace

void Themes::Install() {
    ThemeProxyHook::create = &CreateProxy;
    Template::Register(SNOW_TEMPLATE, &BuildSnow);
    CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, &SelectPalette);
    // The listener covers later changes only, so the theme already stored needs this call.
    SelectPalette();
}

GameTheme Themes::Shown() {
    const CharModel& player = CharModel::inst();
    // Only NORMAL is replaced: with the flag set, NIGHT still shows as NIGHT.
    const bool replaced = player.gameThemeWastelandReplaceNormal && player.gameTheme() == GameTheme::NORMAL;
    return replaced ? GameTheme::WASTELAND : player.gameTheme();
}

} // namespace mirvel
