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
#include "UI/Common/CommonBinder.h"
#include "UI/Common/ConfirmWindow.h"
#include "UI/Common/ContactUsFrame.h"
#include "UI/Common/FinishFrame.h"
#include "UI/Common/LangueWindow.h"
#include "UI/Common/ScoreWindow.h"
#include "UI/Common/SettingWindow.h"
#include "UI/Common/SignInFrame.h"
#include "lobby/dialogs/ScoreWindow.h"
#include "lobby/finish/FinishWindow.h"
#include "ui/common/ads/AdBreakWindow.h"
#include "ui/common/ads/AdEarnCoinWindow.h"
#include "UI/Common/LangueWindow.h"
#include "ui/common/dialogs/AskWindow.h"
#include "ui/common/dialogs/ConfirmWindow.h"
#include "ui/common/settings/ContactUsWindow.h"
#include "ui/common/settings/SettingWindow.h"
#include "ui/common/settings/SignInWindow.h"
#include "ui/common/settings/LangueWindow.h"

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

// Mission

// Brain

// Sudoku

// Plumber
#include "UI/Plumber/PlumberBinder.h"
#include "UI/Plumber/PlumberWindow.h"
#include "games/plumber/view/PlumberWindow.h"

// ColorFill

// FillOneLine

// MazeDash

// Escape

// Moonie

// Tangram

// Block

// FoldingBlocks

// OneLine

// OneLineCurve

// WeaveLine

// Flow

namespace mirvel {
namespace {

template <class WindowType, class FrameType>
WindowInfo Row(WindowId windowId) {
    return WindowInfo::Of<WindowType, FrameType>(windowId);
}

template <class Binder>
void InitWindowPackage(const char* packageName, std::initializer_list<WindowInfo> windowList) {
    Binder::BindAll();
    for (WindowInfo window : windowList) {
        window.packageName = packageName;
        WindowManager::Register(std::move(window));
    }
}

} // namespace

// clang-format off
void WinTool::RegisteWindows() {
    static bool isRegiste = false;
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
    });

    // Mission

    // Brain

    // Sudoku

    // Plumber
    InitWindowPackage<UI::Plumber::PlumberBinder>(UIPackageName::PLUMBER, {
        Row<plumber::PlumberWindow, UI::Plumber::UIPlumberWindow>(WindowId::PLUMBER_MAIN),
    });

    // ColorFill

    // FillOneLine

    // MazeDash

    // Escape

    // Moonie

    // Tangram

    // Block

    // FoldingBlocks

    // OneLine

    // OneLineCurve

    // WeaveLine

    // Flow
}
// clang-format on

} // namespace mirvel
