#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The mole dodges every tap. Carrying it to the hammer is right.
class WhackAMole : public LevelScript {
public:
    std::vector<ObjectRef> _arrHole;
    ObjectRef _mole;
    ObjectRef _hammer;

private:
    void OnStart() override;
    void Step() override;
    void Dodge();

    int rd = 0; // The mole's hole.
};

} // namespace mirvel::teaser
