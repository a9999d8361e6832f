#pragma once

#include "UI/Moonie/MapLattice.h"
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::UI::Moonie {

// One wall or floor cell on the screen.
class UIMapLattice : public UIMapLatticeFields {
public:
    int X = 0;
    int Y = 0;
    moonie::LatticeType type = moonie::LatticeType::NO_WALK;
    bool onShow = false; // Painted.
};

} // namespace mirvel::UI::Moonie
