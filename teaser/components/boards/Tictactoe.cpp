/*
 * Plays the board from the marks found in its first nine children. A released tap on a free cell
 * places an O, an X answers, and then the lines are checked; the two-finger move places its pair
 * with no answer. `_nameDraws` holds the marks, and Put keeps the sprites in step with them. While
 * a line shows, `_ischeck` blocks input: a loss lifts it after a delay by restoring the starting
 * marks, a win leaves it set.
 */
#include "teaser/components/boards/Tictactoe.h"

#include "engine/input/Touches.h"

namespace mirvel::teaser {
namespace {

constexpr float CELL_REACH = 0.5f;
constexpr Color WIN_COLOR{0.21176471f, 0.8784314f, 1};
constexpr Color LOSS_COLOR{1, 0, 0};

} // namespace

void Tictactoe::OnStart() {
    _lineRenderer = object().Get<LineRenderer>();
    // Only the first nine children are read, so further ones may follow them.
    if (!Require(_lineRenderer && object().childCount() >= CELLS, "a line and nine cells"))
        return;
    _lineRenderer->SetEnabled(false);
    InitPos();
}

void Tictactoe::InitPos() {
    for (int cell = 0; cell < CELLS; ++cell) {
        const SpriteRenderer& shown = *(_arrSpriteRenderer[cell] = &SpriteOf(&object().child(cell)));
        // An enabled sprite other than `_spO` counts as an X.
        _nameDraws[cell] = !shown.enabled() ? Mark::None : shown.sprite == _spO ? Mark::O : Mark::X;
    }
    // ResetTicTacToe returns to this copy, so it must be taken before the first move.
    _cloneNameDraws = _nameDraws;
}

void Tictactoe::Step() {
    // The test order matters: SpanwO changes the board, so it runs only for a release while no
    // line shows. A tap that hits no free cell gets no X in answer.
    if (Input::pointerReleased() && !_ischeck && SpanwO(PointerInWorld())) {
        SpawnX();
        CheckColAndLine();
    }
    // Entries 0 and 1 form one pair, 2 and 3 the other.
    for (size_t pair = 0; pair < GroupSameTimeClick.size(); pair += 2) {
        const Vec2 one = GroupSameTimeClick[pair]->position();
        const Vec2 other = GroupSameTimeClick[pair + 1]->position();
        // This can hold for many steps while the fingers rest, but a cell that has its O is no
        // longer free, so it is not filled twice.
        if (Input::pointerHeld() && !_ischeck && Touches::count() == 2 && AreBothTouched(one, other)) {
            SpanwO(one);
            SpanwO(other);
            CheckColAndLine();
        }
    }
}

void Tictactoe::Put(int cell, Mark mark) {
    _nameDraws[cell] = mark;
    // An empty cell also gets the X sprite, which stays unseen because the renderer is disabled
    // below.
    _arrSpriteRenderer[cell]->sprite = mark == Mark::O ? _spO : _spX;
    _arrSpriteRenderer[cell]->SetEnabled(mark != Mark::None);
}

bool Tictactoe::SpanwO(Vec2 pos) {
    for (int cell = 0; cell < CELLS; ++cell) {
        if (_nameDraws[cell] == Mark::None && Distance(&object().child(cell), pos) <= CELL_REACH) {
            Put(cell, Mark::O);
            return true;
        }
    }
    return false;
}

void Tictactoe::SpawnX() {
    // On a full board nothing is placed.
    if (const auto free = std::ranges::find(_nameDraws, Mark::None); free != _nameDraws.end())
        Put(static_cast<int>(free - _nameDraws.begin()), Mark::X);
}

void Tictactoe::CheckColAndLine() {
    for (int index = 0; index < SIDE; ++index) {
        // Index 1 checks column cells 1, 4 and 7 here, then row cells 3, 4 and 5 below.
        CheckLine(index, SIDE);
        CheckLine(index * SIDE, 1);
    }
}

void Tictactoe::CheckLine(int first, int stride) {
    // Three empty cells also match each other, so a line has to start with a real mark.
    const Mark mark = _nameDraws[first];
    if (mark != Mark::None && _nameDraws[first + stride] == mark && _nameDraws[first + 2 * stride] == mark)
        ShowLine(first, first + 2 * stride, mark == Mark::O);
}

void Tictactoe::ShowLine(int start, int end, bool isWin) {
    _ischeck = true;
    _lineRenderer->points = {object().child(start).position(), object().child(end).position()};
    _lineRenderer->color = isWin ? WIN_COLOR : LOSS_COLOR;
    _lineRenderer->SetEnabled(true);
    game().EffectCheck(isWin, object().position());
    if (!isWin)
        Invoke({this, &Tictactoe::ResetTicTacToe}, RETRY_SECONDS);
}

void Tictactoe::ResetTicTacToe() {
    _ischeck = false;
    _lineRenderer->SetEnabled(false);
    for (int cell = 0; cell < CELLS; ++cell)
        Put(cell, _cloneNameDraws[cell]);
}

} // namespace mirvel::teaser
