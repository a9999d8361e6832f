#pragma once

#include "UI/Escape/Escaper.h"
#include "games/escape_moonie/model/escape/EscapeModel.h"

namespace mirvel::UI::Escape {

// One block of the model, drawn as a row or a column of pieces. Its parent's origin is the board's top-left corner.
class UIEscaper : public UIEscaperFields {
public:
    static constexpr float CELL_SIZE = 100;

    enum class BlockType { H_left, H_mid, H_right, V_up, V_mid, V_down };
    enum class BlockArrow { None, Up, Left, Right, Down, Circle };

    static Vec2 PositionOf(int cell);

    void Init(int escaperIndex);
    const escape::Escaper& escaper() const { return escape::EscapeModel::inst().GetEscaper(_index); }
    // Faint, flat and deaf to touches.
    void MakeGhost();
    void HideArrows();

    // How far right or down of its cells in the model it is shown.
    float Travel() const;
    void ReFitPosFromIndex();
    void UpdateDragBounds();
    // After a drag: gives the model the cells it has reached, and settles on them.
    void ReFitIndexFromPos();

    Signal<> onMoveComplete;

private:
    void InitView();
    void OnBlockRender(int index, Element& item) const;
    BlockType TypeOf(int piece) const;
    BlockArrow ArrowOf(int piece) const;
    void OnMoveComplete() { onMoveComplete.Emit(); }

    int _index = 0;
    int _blockCnt = 0;
    Tween _moveTweener;
};

} // namespace mirvel::UI::Escape
