#pragma once

#include "lobby/play/PlayWindow.h"

namespace mirvel {
class SceneObject;
}

namespace mirvel::UI::FoldingBlocks {
class UIFoldingBlocksGameFrame;
}

namespace mirvel::grid_puzzles {

class FoldingBlocksGameHolder;

// The bars of the folding game. The ground and the board are scene objects behind it, which it makes and destroys,
// so its frame has no background and lets touches between the bars through.
class FoldingBlocksGameWindow : public PlayWindow {
public:
    FoldingBlocksGameWindow();
    void Dispose() override;

protected:
    void OnInit() override;
    void OnClickUndo() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void InitView();
    void InitControl();
    void OnGameStateChange();
    void GameCompleteHandle();

    UI::FoldingBlocks::UIFoldingBlocksGameFrame* _frmFoldingBlocksGame = nullptr;
    Weak<SceneObject> _gameBg;
    Weak<FoldingBlocksGameHolder> _gameHolder;
};

} // namespace mirvel::grid_puzzles
