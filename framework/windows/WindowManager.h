#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "framework/windows/OpenValue.h"
#include "framework/windows/WindowId.h"

namespace mirvel {

class WindowExtend;
struct WindowInfo;

// The only creator and closer of windows. A request that would overlap another is logged and refused.
//
//   not open -> opening -> opened -> closing -> not open (disposed), or opened but hidden (only-hide)
class WindowManager {
public:
    static void Register(WindowInfo info);
    // Null, with a warning, for an id that has no window.
    static const WindowInfo* GetWindowInfo(WindowId windowId);
    static const WindowInfo* GetWindowInfo(std::type_index windowType);

    // The values are the arguments of the window's constructor (see OpenValue), which is chosen by their number.
    // Pass a callback as Action{this, &Frame::OnDone}.
    template <class... Values>
    static void Open(WindowId windowId, Values... values) {
        OpenThen(windowId, nullptr, std::move(values)...);
    }

    // Also calls `onOpened` as the window comes on screen, before its OnShown.
    template <class... Values>
    static void OpenThen(WindowId windowId, const Action& onOpened, Values... values) {
        OpenWith(windowId, onOpened, {OpenValue::Of(std::move(values))...});
    }

    static void Close(const std::string& uuid, bool onlyHideWhenClose = false);
    static void Close(WindowId windowId, bool onlyHideWhenClose = false);
    static void CloseAllWindow();
    static void CloseAllWindowWithout(WindowId windowId);

    // Null when there is none.
    static WindowExtend* GetWindow(const std::string& uuid);
    static WindowExtend* GetWindow(WindowId windowId);
    // The uuids of its instances, oldest first.
    static std::vector<std::string> GetWindows(WindowId windowId);

    static bool IsOpened(WindowId windowId);
    static bool IsOpening(WindowId windowId);
    static bool IsClosing(WindowId windowId);
    static bool HasWindowInStage();

private:
    static void OpenWith(WindowId windowId, const Action& onOpened, const OpenValues& values);
    static void Create(const WindowInfo& info, const Action& onOpened, const OpenValues& values);
};

} // namespace mirvel
