#pragma once

#include "UI/MazeDash/MazeDashPlayerBody.h"
#include "framework/effects/UIParticle.h"
#include "games/mazedash/view/UIMazeDashItemRender.h"
#include "games/mazedash/view/UIMazeDashPlayFrame.h"

namespace mirvel::mazedash {

// The pages of a body piece.
enum class BodyState { Init, Head, Body, Body2, Tail };

// Draws the model's board on a play frame, which owns every view and must outlive this.
class MazeDashBoardView {
public:
    explicit MazeDashBoardView(UI::MazeDash::UIMazeDashPlayFrame& frame);

    // Shows the board as it is now, without any effect.
    void RefreshView();

    // Follow a dash, step by step.
    void ShowItemsGoing();
    void RefreshPlayer(size_t player);
    void RefreshTransferEffect();
    void ShakeHead(size_t player);

private:
    void RenderMapList();
    void RefreshItem();
    void RefreshItemState();

    UI::MazeDash::UIMazeDashPlayFrame& _frame;
    std::map<int, UI::MazeDash::UIMazeDashItemRender*> _dicItemRender;            // By cell.
    std::vector<std::vector<UI::MazeDash::UIMazeDashPlayerBody*>> _lstPlayerBody; // Spare pieces are hidden.
    std::map<int, UIParticle*> _dicTransferEffect;
};

} // namespace mirvel::mazedash
