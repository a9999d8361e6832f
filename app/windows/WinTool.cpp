/*
 * Fills the window manager's table once, one block per UI package. Each block names a binder, a
 * package name and a list of rows, and a row ties a WindowId to the class of the window and the
 * type of its frame. RegisteWindows hands each block to InitWindowPackage, which runs the binder,
 * puts the package name on every row and passes the row to WindowManager::Register. The frame
 * types of a block share the namespace of its binder, so a new window goes into the block of its
 * frame's package, with the headers of both types included above.
 */
#include "app/windows/WinTool.h"

#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowInfo.h"

// Preload
#include "UI/Preload/PreloadBinder.h"
#include "UI/Preload/PreloadFrame.h"
#include "app/startup/PreloadWindow.h"

// Common
#include "UI/Common/AdBreakFrame.h"
#include "UI/Common/AdEarnCoinFrame.h"
#include "UI/Common/AskWindow.h"
#include "UI/Common/CoinMoveFrame.h"
#include "UI/Common/CommonBinder.h"
#include "UI/Common/ConfirmWindow.h"
#include "UI/Common/ContactUsFrame.h"
#include "UI/Common/FinishFrame.h"
#include "UI/Common/LangueWindow.h"
#include "UI/Common/NewGiftPackageFrame.h"
#include "UI/Common/RateUsFrame.h"
#include "UI/Common/ScoreWindow.h"
#include "UI/Common/SettingWindow.h"
#include "UI/Common/SignInFrame.h"
#include "UI/Common/UseTipEffectFrame.h"
#include "lobby/dialogs/ScoreWindow.h"
#include "lobby/finish/FinishWindow.h"
#include "progression/view/rating/RateUsWindow.h"
#include "progression/view/rewards/CoinAchieveWindow.h"
#include "progression/view/rewards/CoinEffectWindow.h"
#include "progression/view/rewards/UICoinAchieveFrame.h"
#include "progression/view/rewards/UseTipEffectWindow.h"
#include "progression/view/shop/NewGiftPackageWindow.h"
#include "progression/view/shop/PurchaseWindow.h"
#include "progression/view/shop/UIPurchaseWindow.h"
#include "ui/common/ads/AdBreakWindow.h"
#include "ui/common/ads/AdEarnCoinWindow.h"
#include "ui/common/dialogs/AskWindow.h"
#include "ui/common/dialogs/ConfirmWindow.h"
#include "ui/common/settings/ContactUsWindow.h"
#include "ui/common/settings/LangueWindow.h"
#include "ui/common/settings/SettingWindow.h"
#include "ui/common/settings/SignInWindow.h"

// Lobby
#include "UI/Lobby/ContinueGameFrame.h"
#include "UI/Lobby/ExtendGameActiveFrame.h"
#include "UI/Lobby/GameModeAllPassFrame.h"
#include "UI/Lobby/GameModeFrame.h"
#include "UI/Lobby/GameModeUnlockFrame.h"
#include "UI/Lobby/GameOpenFrame.h"
#include "UI/Lobby/GameStageFrame.h"
#include "UI/Lobby/GameUnlockFrame.h"
#include "UI/Lobby/LobbyBinder.h"
#include "UI/Lobby/Roulette2Frame.h"
#include "UI/Lobby/Roulette3Frame.h"
#include "UI/Lobby/RouletteFrame.h"
#include "UI/Lobby/RouletteRewardFrame.h"
#include "lobby/dialogs/ContinueGameWindow.h"
#include "lobby/dialogs/GameModeUnlockWindow.h"
#include "lobby/dialogs/GameOpenWindow.h"
#include "lobby/dialogs/GameUnlockWindow.h"
#include "lobby/finish/ExtendGameActiveWindow.h"
#include "lobby/finish/GameModeAllPassWindow.h"
#include "lobby/home/LobbyWindow.h"
#include "lobby/home/UIGameLobbyFrame.h"
#include "lobby/lists/GameModeWindow.h"
#include "lobby/lists/GameStageWindow.h"
#include "progression/view/rewards/SevenRewardWindow.h"
#include "progression/view/rewards/UISevenDayReward.h"
#include "progression/view/wheels/Roulette2Window.h"
#include "progression/view/wheels/Roulette3Window.h"
#include "progression/view/wheels/RouletteRewardWindow.h"
#include "progression/view/wheels/RouletteWindow.h"

// Mission
#include "UI/Mission/MissionBinder.h"
#include "UI/Mission/MissionFrame.h"
#include "progression/view/missions/MissionWindow.h"

// Brain
#include "UI/Brain/BrainAddEffectFrame.h"
#include "UI/Brain/BrainBinder.h"
#include "UI/Brain/BrainFrame.h"
#include "UI/Brain/BrainRankFrame.h"
#include "UI/Brain/BrainTipFrame.h"
#include "progression/view/brain/BrainAddEffectWindow.h"
#include "progression/view/brain/BrainRankWindow.h"
#include "progression/view/brain/BrainTipWindow.h"
#include "progression/view/brain/BrainWindow.h"

// Sudoku
#include "UI/Sudoku/SudokuBinder.h"
#include "UI/Sudoku/SudokuStopWindow.h"
#include "UI/Sudoku/SudokuTipWindow.h"
#include "games/sudoku/view/SudokuStopWindow.h"
#include "games/sudoku/view/SudokuTipWindow.h"
#include "games/sudoku/view/SudokuWindow.h"
#include "games/sudoku/view/UISudokuWindow.h"

// Plumber
#include "UI/Plumber/PlumberBinder.h"
#include "UI/Plumber/PlumberWindow.h"
#include "games/plumber/view/PlumberWindow.h"

// ColorFill
#include "UI/ColorFill/ColorFillBinder.h"
#include "UI/ColorFill/ColorFillEditor.h"
#include "UI/ColorFill/ColorFillFrame.h"
#include "games/colorfill/editor/ColorFillEditorWindow.h"
#include "games/colorfill/view/ColorFillWindow.h"

// FillOneLine
#include "UI/FillOneLine/FillOneLineBinder.h"
#include "UI/FillOneLine/FillOneLineFrame.h"
#include "games/colorfill/view/FillOneLineWindow.h"

// MazeDash
#include "UI/MazeDash/MazeDashBinder.h"
#include "UI/MazeDash/MazeDashEditorFrame.h"
#include "UI/MazeDash/MazeDashFrame.h"
#include "games/mazedash/editor/MazeDashEditorWindow.h"
#include "games/mazedash/view/MazeDashWindow.h"

// Escape
#include "UI/Escape/EscapeBinder.h"
#include "UI/Escape/EscapeFrame.h"
#include "games/escape_moonie/view/escape/EscapeWindow.h"

// Moonie
#include "UI/Moonie/MoonieBinder.h"
#include "UI/Moonie/MooniePlayFrame.h"
#include "games/escape_moonie/view/moonie/MooniePlayWindow.h"

// Tangram
#include "UI/Tangram/TangramBinder.h"
#include "UI/Tangram/TangramEditorFrame.h"
#include "UI/Tangram/TangramFrame.h"
#include "games/tangram_block/editor/TangramEditorWindow.h"
#include "games/tangram_block/view/tangram/TangramWindow.h"

// Block
#include "UI/Block/BlockBinder.h"
#include "UI/Block/BlockFrame.h"
#include "games/tangram_block/view/block/BlockRectWindow.h"

// FoldingBlocks
#include "UI/FoldingBlocks/FoldingBlocksBinder.h"
#include "UI/FoldingBlocks/FoldingBlocksGameFrame.h"
#include "games/grid_puzzles/view/FoldingBlocksGameWindow.h"

// OneLine
#include "UI/OneLine/OneLineBinder.h"
#include "games/one_stroke/line/PlayWindow.h"
#include "games/one_stroke/line/UIPlayFrame.h"

// OneLineCurve
#include "UI/OneLineCurve/OneLineCurveBinder.h"
#include "UI/OneLineCurve/OneLineCurveFrame.h"
#include "games/one_stroke/curve/OneLineCurveWindow.h"

// WeaveLine
#include "UI/WeaveLine/WeaveLineBinder.h"
#include "UI/WeaveLine/WeaveLineFrame.h"
#include "games/line_connect/view/weave/WeaveLineWindow.h"

// Flow
#include "UI/Flow/FlowBinder.h"
#include "UI/Flow/FlowFrame.h"
#include "games/line_connect/view/flow/FlowHexesWindow.h"
#include "games/line_connect/view/flow/FlowRectWindow.h"

namespace mirvel {
namespace {

// Makes one entry of the table from two types and an id, with the window class first and its frame
// second. The caller gives no package here; InitWindowPackage fills that in. Row<LobbyWindow,
// UI::Lobby::UIGameLobbyFrame>(WindowId::LOBBY), for one, pairs those two types under LOBBY, and
// gets UIPackageName::LOBBY later from the block it stands in.
template <class WindowType, class FrameType>
WindowInfo Row(WindowId windowId) {
    // Neither type can be deduced from the id, so each row has to spell out both. One frame type
    // may serve several rows: BLOCK_RECT and BLOCK_HEXES both use UIBlockFrame with different
    // window classes, and FLOW_RECT and FLOW_HEXES do the same with UIFlowFrame. It is the id that
    // tells such rows apart, and each id stands in the table once.
    return WindowInfo::Of<WindowType, FrameType>(windowId);
}

// Handles one package from start to end. Binder can't be deduced from the arguments and is named
// at the call, while the braces there become the initializer_list. Rows are registered in the
// order in which they are listed. An empty list would still run the binder and register nothing.
// The list lives only until the call ends, so no reference to its elements may be kept.
template <class Binder>
void InitWindowPackage(const char* packageName, std::initializer_list<WindowInfo> windowList) {
    // Comes before the loop, so that no window of the package is registered while its component
    // classes are still unbound. Packages are handled one after another: the Common binder runs
    // only after the Preload window is registered. A binder therefore can't count on bindings or
    // rows of a block further down.
    Binder::BindAll();
    // Each row is taken by value because the elements of an initializer_list are const. Through a
    // reference, a row could neither be given a package name nor be moved from, and the assignment
    // below would not compile. The copy is changed and handed on, while the list itself stays as
    // it was.
    for (WindowInfo window : windowList) {
        // Set here for the whole block, so that its rows can't disagree about their package. The
        // sixteen rows of the Common block all get UIPackageName::COMMON this way, and moving a
        // row to another block changes its package with no other edit. It has to happen before
        // Register, because the row is given away there.
        window.packageName = packageName;
        // Gives up the loop's copy, which has no further use, since the next turn starts with a
        // fresh copy of the next element. Nothing may rely on what `window` holds after this call.
        // Whatever else should be set on every row belongs above this line.
        WindowManager::Register(std::move(window));
    }
}

} // namespace

// clang-format off
void WinTool::RegisteWindows() {
    // Static, so the flag outlives the call and is shared by all callers in the process. It starts
    // as false and nothing sets it back, so the table can't be built anew by calling again. It is
    // a plain bool without a lock, which means that calls have to come from one thread at a time.
    static bool isRegiste = false;
    // Reads the old flag and sets the new one in one expression. The first call gets false back
    // and goes on; the second gets true and returns before a binder runs. The flag is already true
    // while the blocks below are at work, so a nested call made from one of them would return at
    // once too, and no package would be bound or registered twice. The blocks run in the order
    // written, from Preload to Flow.
    if (std::exchange(isRegiste, true))
        return;

    // Preload
    InitWindowPackage<UI::Preload::PreloadBinder>(UIPackageName::PRELOAD, {
        Row<PreloadWindow, UI::Preload::UIPreloadFrame>(WindowId::PRELOAD),
    });

    // Common
    InitWindowPackage<UI::Common::CommonBinder>(UIPackageName::COMMON, {
        Row<SignInWindow, UI::Common::UISignInFrame>(WindowId::SIGN_IN),
        Row<SettingWindow, UI::Common::UISettingWindow>(WindowId::SETTING),
        Row<ContactUsWindow, UI::Common::UIContactUsFrame>(WindowId::CONTACT_US),
        Row<AskWindow, UI::Common::UIAskWindow>(WindowId::ASK),
        Row<ConfirmWindow, UI::Common::UIConfirmWindow>(WindowId::CONFIRM),
        Row<FinishWindow, UI::Common::UIFinishFrame>(WindowId::FINISH),
        Row<ScoreWindow, UI::Common::UIScoreWindow>(WindowId::SCORE),
        Row<AdEarnCoinWindow, UI::Common::UIAdEarnCoinFrame>(WindowId::AD_EARN_COIN),
        Row<AdBreakWindow, UI::Common::UIAdBreakFrame>(WindowId::AD_BREAK),
        Row<LangueWindow, UI::Common::UILangueWindow>(WindowId::LANGUE),
        Row<PurchaseWindow, UI::Common::UIPurchaseWindow>(WindowId::PURCHASE),
        Row<CoinEffectWindow, UI::Common::UICoinMoveFrame>(WindowId::COIN_MOVE),
        Row<CoinAchieveWindow, UI::Common::UICoinAchieveFrame>(WindowId::COIN_ACHIEVE),
        Row<UseTipEffectWindow, UI::Common::UIUseTipEffectFrame>(WindowId::USE_TIP_EFFECT),
        Row<RateUsWindow, UI::Common::UIRateUsFrame>(WindowId::RATE_US),
        Row<NewGiftPackageWindow, UI::Common::UINewGiftPackageFrame>(WindowId::NEW_GIFT_PACKAGE),
    });

    // Lobby
    InitWindowPackage<UI::Lobby::LobbyBinder>(UIPackageName::LOBBY, {
        Row<LobbyWindow, UI::Lobby::UIGameLobbyFrame>(WindowId::LOBBY),
        Row<UI::Lobby::GameStageWindow, UI::Lobby::UIGameStageFrame>(WindowId::LB_GAME_STAGE),
        Row<GameModeWindow, UI::Lobby::UIGameModeFrame>(WindowId::LB_GAME_MODE),
        Row<GameModeUnlockWindow, UI::Lobby::UIGameModeUnlockFrame>(WindowId::LB_GAME_MODE_UNLOCK),
        Row<GameModeAllPassWindow, UI::Lobby::UIGameModeAllPassFrame>(WindowId::LB_GAME_MODE_ALL_PASS),
        Row<ExtendGameActiveWindow, UI::Lobby::UIExtendGameActiveFrame>(WindowId::LB_EXTEND_GAME_ACTIVE),
        Row<ContinueGameWindow, UI::Lobby::UIContinueGameFrame>(WindowId::LB_CONTINUE_GAME),
        Row<GameUnlockWindow, UI::Lobby::UIGameUnlockFrame>(WindowId::GAME_UNLOCK),
        Row<GameOpenWindow, UI::Lobby::UIGameOpenFrame>(WindowId::GAME_OPEN),
        Row<SevenRewardWindow, UI::Lobby::UISevenDayReward>(WindowId::LB_SEVENT_REWARD),
        Row<RouletteWindow, UI::Lobby::UIRouletteFrame>(WindowId::ROULETTE),
        Row<Roulette2Window, UI::Lobby::UIRoulette2Frame>(WindowId::ROULETTE2),
        Row<Roulette3Window, UI::Lobby::UIRoulette3Frame>(WindowId::ROULETTE3),
        Row<RouletteRewardWindow, UI::Lobby::UIRouletteRewardFrame>(WindowId::ROULETTE_REWARD),
    });

    // Mission
    InitWindowPackage<UI::Mission::MissionBinder>(UIPackageName::MISSION, {
        Row<MissionWindow, UI::Mission::UIMissionFrame>(WindowId::MISSION),
    });

    // Brain
    InitWindowPackage<UI::Brain::BrainBinder>(UIPackageName::BRAIN, {
        Row<BrainWindow, UI::Brain::UIBrainFrame>(WindowId::BRAIN),
        Row<BrainAddEffectWindow, UI::Brain::UIBrainAddEffectFrame>(WindowId::BRAIN_ADD_EFFECT),
        Row<BrainTipWindow, UI::Brain::UIBrainTipFrame>(WindowId::BRAIN_TIP),
        Row<BrainRankWindow, UI::Brain::UIBrainRankFrame>(WindowId::BRAIN_RANK),
    });

    // Sudoku
    InitWindowPackage<UI::Sudoku::SudokuBinder>(UIPackageName::SUDOKU, {
        Row<sudoku::SudokuWindow, UI::Sudoku::UISudokuWindow>(WindowId::SUDOKU),
        Row<sudoku::SudokuTipWindow, UI::Sudoku::UISudokuTipWindow>(WindowId::SUDOKU_TIP),
        Row<sudoku::SudokuStopWindow, UI::Sudoku::UISudokuStopWindow>(WindowId::SUDOKU_STOP),
    });

    // Plumber
    InitWindowPackage<UI::Plumber::PlumberBinder>(UIPackageName::PLUMBER, {
        Row<plumber::PlumberWindow, UI::Plumber::UIPlumberWindow>(WindowId::PLUMBER_MAIN),
    });

    // ColorFill
    InitWindowPackage<UI::ColorFill::ColorFillBinder>(UIPackageName::COLOR_FILL, {
        Row<colorfill::ColorFillWindow, UI::ColorFill::UIColorFillFrame>(WindowId::COLORFILL_MAIN),
        Row<colorfill::ColorFillEditorWindow, UI::ColorFill::UIColorFillEditor>(WindowId::COLORFILL_EDIT),
    });

    // FillOneLine
    InitWindowPackage<UI::FillOneLine::FillOneLineBinder>(UIPackageName::FILL_ONE_LINE, {
        Row<colorfill::FillOneLineWindow, UI::FillOneLine::UIFillOneLineFrame>(WindowId::FILL_ONE_LINE),
    });

    // MazeDash
    InitWindowPackage<UI::MazeDash::MazeDashBinder>(UIPackageName::MAZE_DASH, {
        Row<mazedash::MazeDashWindow, UI::MazeDash::UIMazeDashFrame>(WindowId::MAZE_DASH),
        Row<mazedash::MazeDashEditorWindow, UI::MazeDash::UIMazeDashEditorFrame>(WindowId::MAZE_DASH_EDITOR),
    });

    // Escape
    InitWindowPackage<UI::Escape::EscapeBinder>(UIPackageName::ESCAPE, {
        Row<escape::EscapeWindow, UI::Escape::UIEscapeFrame>(WindowId::ESCAPE),
    });

    // Moonie
    InitWindowPackage<UI::Moonie::MoonieBinder>(UIPackageName::MOONIE, {
        Row<moonie::MooniePlayWindow, UI::Moonie::UIMooniePlayFrame>(WindowId::MOONIE),
    });

    // Tangram
    InitWindowPackage<UI::Tangram::TangramBinder>(UIPackageName::TANGRAM, {
        Row<tangram::TangramWindow, UI::Tangram::UITangramFrame>(WindowId::TANGRAM),
        Row<tangram::TangramEditorWindow, UI::Tangram::UITangramEditorFrame>(WindowId::TANGRAM_EDITOR),
    });

    // Block
    InitWindowPackage<UI::Block::BlockBinder>(UIPackageName::BLOCK, {
        Row<block::BlockRectWindow, UI::Block::UIBlockFrame>(WindowId::BLOCK_RECT),
        Row<block::BlockHexesWindow, UI::Block::UIBlockFrame>(WindowId::BLOCK_HEXES),
    });

    // FoldingBlocks
    InitWindowPackage<UI::FoldingBlocks::FoldingBlocksBinder>(UIPackageName::FOLDING_BLOCKS, {
        Row<grid_puzzles::FoldingBlocksGameWindow, UI::FoldingBlocks::UIFoldingBlocksGameFrame>(WindowId::FOLDING_BLOCKS_GAME),
    });

    // OneLine
    InitWindowPackage<UI::OneLine::OneLineBinder>(UIPackageName::ONE_LINE, {
        Row<one_stroke::PlayWindow, UI::OneLine::UIPlayFrame>(WindowId::OL_PLAY),
    });

    // OneLineCurve
    InitWindowPackage<UI::OneLineCurve::OneLineCurveBinder>(UIPackageName::ONE_LINE_CURVE, {
        Row<one_stroke::OneLineCurveWindow, UI::OneLineCurve::UIOneLineCurveFrame>(WindowId::ONE_LINE_CURVE),
    });

    // WeaveLine
    InitWindowPackage<UI::WeaveLine::WeaveLineBinder>(UIPackageName::WEAVE_LINE, {
        Row<line_connect::WeaveLineWindow, UI::WeaveLine::UIWeaveLineFrame>(WindowId::WEAVE_LINE),
    });

    // Flow
    InitWindowPackage<UI::Flow::FlowBinder>(UIPackageName::FLOW, {
        Row<line_connect::FlowRectWindow, UI::Flow::UIFlowFrame>(WindowId::FLOW_RECT),
        Row<line_connect::FlowHexesWindow, UI::Flow::UIFlowFrame>(WindowId::FLOW_HEXES),
    });
}
// clang-format on

} // namespace mirvel
