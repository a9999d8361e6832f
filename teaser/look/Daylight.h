#pragma once

#include <string>

#include "engine/graphics/Palette.h"
#include "engine/scene/Behaviour.h"

namespace mirvel::teaser {

// Keeps the plain palette selected while its scene lasts: the riddles are drawn in ink on a light ground,
// whatever theme the puzzle collection wears.
class Daylight : public Behaviour {
protected:
    void OnCreate() override {
        _theme = Palette::selected();
        Palette::Select("NORMAL");
    }
    void OnDestroy() override { Palette::Select(_theme); }

private:
    std::string _theme;
};

} // namespace mirvel::teaser
