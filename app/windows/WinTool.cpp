#include "app/windows/WinTool.h"

#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowInfo.h"

// Preload
#include "UI/Preload/PreloadBinder.h"
#include "UI/Preload/PreloadFrame.h"
#include "app/startup/PreloadWindow.h"

// Common
#include "UI/Common/AskWindow.h"
#include "UI/Common/CommonBinder.h"
#include "UI/Common/ConfirmWindow.h"
#include "ui/common/dialogs/AskWindow.h"
#include "ui/common/dialogs/ConfirmWindow.h"

// Lobby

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
        Row<AskWindow, UI::Common::UIAskWindow>(WindowId::ASK),
        Row<ConfirmWindow, UI::Common::UIConfirmWindow>(WindowId::CONFIRM),
    });

    // Lobby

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
