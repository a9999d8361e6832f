/*
 * Keeps at most one theme effect, drawn through a Graph in the UI root. A theme change ends the
 * old effect at once and requests the new template, which may arrive later; OnEffectLoaded then
 * creates the holder and the hosted object together. The holder is only referenced weakly, while
 * _goEffect is owned here.
 */
#include "progression/view/theme/GameThemeEffectManager.h"

#include "engine/loop/Layer.h"
#include "framework/loading/AssetManager.h"
#include "framework/messaging/Message.h"
#include "progression/model/CharModel.h"
#include "progression/view/theme/Themes.h"
#include "ui/toolkit/controls/Graph.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

const std::map<GameTheme, const char*> DIC_EFFECT_PATH{{GameTheme::CHRISTMAS, Themes::SNOW_TEMPLATE}};
constexpr int ABOVE_WINDOWS = 2001;

} // namespace

void GameThemeEffectManager::OnStart() {
    ChangeThemeEffect();
    Message::AddListener(MsgType::SHOW_GAME_THEME_EFFECT, {this, [this] { SetEffectActive(true); }});
    Message::AddListener(MsgType::HIDE_GAME_THEME_EFFECT, {this, [this] { SetEffectActive(false); }});
    CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, {this, &GameThemeEffectManager::ChangeThemeEffect});
}

void GameThemeEffectManager::ChangeThemeEffect() {
    // Comes before the lookup, so that a theme without an effect also clears the last one.
    DestroyEffect();
    const GameTheme theme = CharModel::inst().gameTheme();
    if (!DIC_EFFECT_PATH.contains(theme))
        return;
    // The player may have moved on to another theme by the time the template arrives.
    const auto onLoaded = [this, theme](const Template::Ref& effect) {
        if (effect && CharModel::inst().gameTheme() == theme)
            OnEffectLoaded(effect);
    };
    AssetManager::LoadResource<Template>(DIC_EFFECT_PATH.at(theme), {this, onLoaded}, true);
}

void GameThemeEffectManager::OnEffectLoaded(const Template::Ref& effect) {
    // Switching from CHRISTMAS to NORMAL and back can leave two loads pending that both pass the
    // theme check; this drops the effect of the first.
    DestroyEffect();
    Graph* holder = UIRoot::inst().Add<Graph>();
    holder->name = HOLDER_NAME;
    holder->SetPosition(Screen::SIZE / 2.0f);
    holder->SetSortingOrder(ABOVE_WINDOWS);
    // _goEffect is read when drawing happens, so the callback can be set before the object exists.
    holder->onDraw = {this, [this](Canvas& canvas) { _goEffect->Draw(canvas); }};
    _holder = holder;
    _goEffect = std::make_unique<HostedObject>(effect->Instantiate());
    _goEffect->Place(holder->ToRoot());
}

void GameThemeEffectManager::DestroyEffect() {
    // The holder goes first, because its draw callback uses _goEffect unchecked.
    if (_holder)
        _holder->Dispose();
    _goEffect.reset();
}

void GameThemeEffectManager::SetEffectActive(bool active) {
    // The holder is tested first, since _goEffect is empty while no effect is shown.
    if (!_holder || !_goEffect->object())
        return;
    _holder->SetVisible(active);
    _goEffect->object()->SetActive(active);
}

} // namespace mirvel
