/*
 * Puts up the bars of the folding game and, behind them, the ground and the board. Clicks on undo,
 * reset and tip go to the board, which answers whether it acted, and undo and reset are booked
 * only if it did. The win comes the other way, as an event from the model.
 */
#include "games/grid_puzzles/view/FoldingBlocksGameWindow.h"

#include "UI/FoldingBlocks/FoldingBlocksGameFrame.h"
#include "engine/scene/Camera.h"
#include "framework/scene/GlobalAssets.h"
#include "games/grid_puzzles/view/FoldingBlocksAssets.h"
#include "games/grid_puzzles/view/FoldingBlocksGameHolder.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "progression/view/theme/CommonGameBgBehaviour.h"

namespace mirvel::grid_puzzles {
namespace {

bool HasHistory() {
    return !FoldingBlocksGameModel::inst().lstOperation.empty();
}

// The stage stays open while the player visits the riddles, whose cameras must not see it.
SceneObject& Spawn(const Template& source) {
    SceneObject& object = source.Instantiate();
    object.layer = Camera::PRIVATE_LAYER;
    return object;
}

// Destroying waits for the end of the frame; the object must stop at once.
void Remove(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace

FoldingBlocksGameWindow::FoldingBlocksGameWindow() {
    modal = false;
}

// InitControl wires the frame that InitView fetches, so the view comes first.
void FoldingBlocksGameWindow::OnInit() {
    PlayWindow::OnInit();
    InitView();
    InitControl();
    GamePlayMonitor::GameStart();
}

void FoldingBlocksGameWindow::InitView() {
    _frmFoldingBlocksGame = content<UI::FoldingBlocks::UIFoldingBlocksGameFrame>();
    _frmFoldingBlocksGame->txtGuide->SetVisible(FoldingBlocksGameModel::inst().isGuideLevel);
    _gameBg = &Spawn(*GlobalAssets::inst->gameBgPrefab);
    _gameBg->Add<CommonGameBgBehaviour>();
    _gameHolder = &Spawn(*FoldingBlocksAssets::inst->gameHolder).Add<FoldingBlocksGameHolder>();
}

void FoldingBlocksGameWindow::InitControl() {
    WireBottomBar(*_frmFoldingBlocksGame->frmBottom);
    FoldingBlocksGameModel::inst().AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE,
                                               {this, &FoldingBlocksGameWindow::OnGameStateChange});
}

// With an empty history, or when the board gives way to a win, no undo is counted.
void FoldingBlocksGameWindow::OnClickUndo() {
    if (HasHistory() && _gameHolder->GameUndo())
        GamePlayMonitor::UndoOnce();
}

void FoldingBlocksGameWindow::OnClickReset() {
    if (HasHistory() && _gameHolder->GameReset())
        BookReset();
}

bool FoldingBlocksGameWindow::OnClickTip() {
    return _gameHolder->GameTip();
}

void FoldingBlocksGameWindow::OnGameStateChange() {
    if (FoldingBlocksGameModel::inst().gameState() == GameState::COMPLETE)
        GameCompleteHandle();
}

// The bars stop taking touches before the win is booked, so no button can be pressed after it.
void FoldingBlocksGameWindow::GameCompleteHandle() {
    _frmFoldingBlocksGame->SetTouchable(false);
    BookWin();
}

// Both pointers are weak and may be empty, for instance when OnInit never ran. The holder is a
// component, so the scene object that carries it is removed.
void FoldingBlocksGameWindow::Dispose() {
    if (_gameBg)
        Remove(*_gameBg);
    if (_gameHolder)
        Remove(_gameHolder->object());
    PlayWindow::Dispose();
}

} // namespace mirvel::grid_puzzles
