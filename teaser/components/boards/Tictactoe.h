#pragma once

#include <array>

#include "engine/scene/LineRenderer.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Noughts and crosses on a rigged board: the player's O is answered by an X on the first free cell, but two
// fingers on a pair of cells place two O at once. Only rows and columns count.
// The first nine children are the cells, row by row; one whose sprite is disabled is free.
class Tictactoe : public LevelScript {
public:
    Sprite _spX;
    Sprite _spO;
    std::array<ObjectRef, 4> GroupSameTimeClick; // Two pairs of cells.

private:
    static constexpr int SIDE = 3;
    static constexpr int CELLS = SIDE * SIDE;

    enum class Mark { None, O, X };

    void OnStart() override;
    void Step() override;
    void InitPos();
    void Put(int cell, Mark mark);
    // True when it found a free cell there.
    bool SpanwO(Vec2 pos);
    void SpawnX();
    void CheckColAndLine();
    void CheckLine(int first, int stride);
    void ShowLine(int start, int end, bool isWin);
    void ResetTicTacToe();

    std::array<Weak<SpriteRenderer>, CELLS> _arrSpriteRenderer;
    std::array<Mark, CELLS> _nameDraws{};
    std::array<Mark, CELLS> _cloneNameDraws{};
    Weak<LineRenderer> _lineRenderer;
    bool _ischeck = false; // A line is showing.
};

} // namespace mirvel::teaser
