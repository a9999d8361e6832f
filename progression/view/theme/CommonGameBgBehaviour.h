#pragma once

#include <map>

#include "engine/graphics/Palette.h"
#include "engine/scene/Drawable.h"
#include "framework/game/GameTheme.h"
#include "framework/loading/AssetManager.h"

namespace mirvel {

// What a background is painted with: a resource such as {"color": "ground"}.
struct GameBgMaterial {
    static Asset<GameBgMaterial> Load(std::string_view url);

    Paint color;
};

// The ground behind a game that is drawn in the scene: a unit square, scaled to cover the main camera's view,
// in the material of the theme. It follows theme changes only while it is enabled.
class CommonGameBgBehaviour : public Drawable {
public:
    CommonGameBgBehaviour();

    void ChangeGameBgMat(Asset<GameBgMaterial> gameBgMat) { _material = std::move(gameBgMat); }
    void Draw(Canvas& canvas) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void RefreshGameTheme();

    std::map<GameTheme, Asset<GameBgMaterial>> _dicGameBgMat;
    Asset<GameBgMaterial> _material;
};

} // namespace mirvel
