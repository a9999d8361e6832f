#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A sliding picture to play with; it declares no result, and its shuffle may have no solution.
// The tiles are its children, named by row and column.
class AutoSpriteSlicer : public LevelScript {
public:
    std::vector<Sprite> _arrSprite; // Row by row.
    int _maxValue = 3;              // Tiles to a side.
    Template::Ref _Sprite;          // A tile: a sprite with a collider.

private:
    void OnStart() override;
    bool isOver() const override { return _checkDone; }
    void Step() override;
    void CreateMap();
    void CheckDone();

    std::vector<ObjectRef> _arrPicture;
    std::vector<Vec2> _arrPosBase;
    Vec2 _cellSize{0, 0};
    Vec2 _PosObjectNull{0, 0}; // The hole.
    ObjectRef _curentObject;
    bool _checkDone = false;
};

} // namespace mirvel::teaser
