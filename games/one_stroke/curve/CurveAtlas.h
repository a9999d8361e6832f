#pragma once

#include <map>

#include "engine/graphics/Palette.h"
#include "engine/scene/SpriteRenderer.h"

namespace mirvel::one_stroke {

// How a curve looks. The canvas strokes with a colour, so a curve's sprite is described instead of painted.
struct Ribbon {
    Paint ink;
    float width = 0; // In level units, like the dash.
    float dash = 0;  // 0 is solid.
    bool operator==(const Ribbon&) const = default;
};

// The game's sprites by name: one picture, and beside it a table of its parts and of the ribbons.
class CurveAtlas {
public:
    // An atlas that cannot be read is logged, and has no sprites.
    static CurveAtlas Load(std::string_view resource);

    // Null for a name that it lacks.
    const Sprite* FindSprite(const std::string& name) const;
    const Ribbon* FindRibbon(const std::string& name) const;

private:
    std::map<std::string, Sprite> _dicSprites;
    std::map<std::string, Ribbon> _dicRibbons;
};

} // namespace mirvel::one_stroke
