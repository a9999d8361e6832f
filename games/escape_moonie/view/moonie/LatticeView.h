#pragma once

#include "engine/graphics/Palette.h"
#include "games/escape_moonie/model/moonie/MoonieBoard.h"

namespace mirvel {
class Component;
}

namespace mirvel::UI::Moonie {
class UIimaPlayer;
class UIMapLattice;
class UIMooniePlayFrame;
} // namespace mirvel::UI::Moonie

namespace mirvel::moonie {

// Lays a board out in the play frame and keeps its cells and its figure in step with it.
// The frame owns the views; the frame and the board must outlive this.
class LatticeView {
public:
    LatticeView(UI::Moonie::UIMooniePlayFrame& frame, const MoonieBoard& board);

    // The largest cell with which the lattice fits, its outer ring aside.
    static float CellSizeFor(IVec2 latticeSize);

    UI::Moonie::UIimaPlayer& player() const { return *_player; }

    // A new figure, drawn by lot, and with it a new paint.
    void InitPlyer();
    // Shows the whole board as it is now.
    void Refresh();
    // Shows that the figure has stepped on to the next cell, which takes that long.
    void ShowStep(float seconds);

private:
    void CreateMap();
    UI::Moonie::UIMapLattice& GetMapLattice(IVec2 cell, LatticeType type, Component& parent);
    void RefreshFloor(IVec2 cell);
    Vec2 PositionOf(IVec2 cell) const { return _origin + Vec2(cell) * _floSize; }

    UI::Moonie::UIMooniePlayFrame& _frame;
    const MoonieBoard& _board;
    float _floSize;
    Vec2 _origin;
    std::vector<UI::Moonie::UIMapLattice*> _arrMapData;
    UI::Moonie::UIimaPlayer* _player = nullptr;
    Paint _colorLattice;
};

} // namespace mirvel::moonie
