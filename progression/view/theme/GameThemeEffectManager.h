#pragma once

#include <memory>

#include "engine/scene/HostedObject.h"
#include "engine/scene/Template.h"
#include "ui/toolkit/core/Element.h"

namespace mirvel {

// Shows the theme's weather above all windows, except between a HIDE_GAME_THEME_EFFECT and the next SHOW.
// It lives in the lobby scene and owns the effect.
class GameThemeEffectManager : public Behaviour {
public:
    static constexpr const char* HOLDER_NAME = "ThemeEffect";

protected:
    void OnStart() override;
    void OnDestroy() override { DestroyEffect(); }

private:
    void ChangeThemeEffect();
    void OnEffectLoaded(const Template::Ref& effect);
    void DestroyEffect();
    void SetEffectActive(bool active);

    std::unique_ptr<HostedObject> _goEffect;
    Weak<Element> _holder;
};

} // namespace mirvel
