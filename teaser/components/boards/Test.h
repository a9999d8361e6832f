#pragma once

#include <optional>

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A peg-jump board to play with; it declares no result. A peg jumps over a neighbour, diagonals included, into a free
// hole. Every hole has a peg of its own, named by column and row, which is hidden while the hole is free.
class Test : public LevelScript {
public:
    Template::Ref _objectDone; // A peg, which can be dragged.
    Template::Ref _base;       // A hole.
    int _maxValue = 0;         // The rows; there is one column fewer.
    float _startPosX = -2;
    float _startPosY = -4;

private:
    void OnStart() override;
    void Step() override;
    void CreateMap();
    void DetectPosInArr(const SceneObject& peg);
    void Process_1();
    void TryJump(IVec2 from, IVec2 step, Vec2 dropped);

    Vec2 HoleAt(IVec2 cell) const { return Vec2(_startPosX, _startPosY) + Vec2(cell); }
    // Null outside the board.
    SceneObject* PegAt(IVec2 cell) const;

    std::vector<ObjectRef> _arrObject; // Column by column.
    std::optional<IVec2> _temPosArrElement;
};

} // namespace mirvel::teaser
