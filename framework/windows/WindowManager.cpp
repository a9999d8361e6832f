/*
 * Keeps the table of window rows and the list of live windows, and decides from a window's phase
 * whether a request to open or close it goes ahead. OpenWith creates a window or shows a hidden
 * one again, and Close hides or disposes it. The result comes back through the window's signals:
 * onOpened sets the phase to Opened, and onClosed either does the same or forgets the window.
 * PhaseOf reports no phase for windows that may be open several times, so the refusals based on it
 * pass them by.
 */
#include "framework/windows/WindowManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "framework/windows/WindowInfo.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

namespace {

// Opened covers shown and only hidden; Reopening is the way back from hidden.
enum class Phase { Opening, Opened, Reopening, Closing };

struct Instance {
    Weak<WindowExtend> window; // The toolkit's root owns it.
    Phase phase = Phase::Opening;
};

// Windows keep a pointer to their row, which stays valid because a std::map does not move its
// nodes when others are added.
std::map<WindowId, WindowInfo>& table() {
    static std::map<WindowId, WindowInfo> table;
    return table;
}

// Oldest first. Any call into a window may change the list, so keep no pointer into it across one.
std::vector<Instance>& instances() {
    static std::vector<Instance> instances;
    // Swept on each access, so a window disposed elsewhere drops out and callers may dereference
    // what they find.
    std::erase_if(instances, [](const Instance& instance) { return !instance.window; });
    return instances;
}

template <class Matches>
Instance* FindInstance(Matches matches) {
    for (Instance& instance : instances()) {
        if (matches(*instance.window))
            return &instance;
    }
    return nullptr;
}

// None for a window that does not exist or may be open several times: those are never refused.
std::optional<Phase> PhaseOf(WindowId windowId) {
    const Instance* instance = FindInstance(
        [=](const WindowExtend& window) { return window.windowId() == windowId && !window.windowInfo().multiOpen; });
    return instance ? std::optional(instance->phase) : std::nullopt;
}

void SetPhase(const WindowExtend& window, Phase phase) {
    if (Instance* instance = FindInstance([&](const WindowExtend& held) { return &held == &window; }))
        instance->phase = phase;
}

void Forget(const WindowExtend& window) {
    std::erase_if(instances(), [&](const Instance& instance) { return instance.window == &window; });
}

template <class Matches>
std::vector<std::string> UuidsWhere(Matches matches) {
    std::vector<std::string> uuids;
    for (const Instance& instance : instances()) {
        if (matches(instance.window->windowId()))
            uuids.push_back(instance.window->uuid());
    }
    return uuids;
}

// Works on copied uuids because closing changes the list. Close looks each one up again, so a
// window that has gone in the meantime is passed over.
void CloseEach(const std::vector<std::string>& uuids, bool onlyHideWhenClose) {
    for (const std::string& uuid : uuids)
        WindowManager::Close(uuid, onlyHideWhenClose);
}

void MarkOpenedOnShow(WindowExtend& window, const Action& onOpened) {
    window.onOpened.Add({&window, [&window, onOpened] {
                             // Clear drops every listener of onOpened, so the callback of one
                             // opening does not run again when the window is reopened. The phase
                             // is set before the callback, which may therefore close the window
                             // already.
                             window.onOpened.Clear();
                             SetPhase(window, Phase::Opened);
                             onOpened();
                         }});
}

// Also heard when something other than the manager takes the window off the stage.
void OnWindowClosed(WindowExtend& window) {
    // Hidden counts as Opened, so the next OpenWith shows this window again instead of making a
    // second one.
    if (window.onlyHideWhenClose)
        SetPhase(window, Phase::Opened);
    else
        Forget(window);
}

} // namespace

void WindowManager::Register(WindowInfo info) {
    const WindowId windowId = info.windowId;
    // The first row for an id stays; a second one is only logged.
    if (!table().emplace(windowId, std::move(info)).second)
        Log::Warning("@WindowManager registered {}", windowId);
}

const WindowInfo* WindowManager::GetWindowInfo(WindowId windowId) {
    if (const auto row = table().find(windowId); row != table().end())
        return &row->second;
    Log::Warning("@WindowManager unregister {}", windowId);
    return nullptr;
}

const WindowInfo* WindowManager::GetWindowInfo(std::type_index windowType) {
    for (const auto& [windowId, info] : table()) {
        if (info.windowType == windowType)
            return &info;
    }
    return nullptr;
}

void WindowManager::OpenWith(WindowId windowId, const Action& onOpened, const OpenValues& values) {
    const WindowInfo* info = GetWindowInfo(windowId);
    if (!info)
        return;
    if (IsOpening(windowId))
        return Log::Warning("@WindowManager can't open opening window {}", windowId);
    if (IsClosing(windowId))
        return Log::Warning("@WindowManager can't open closing window {}", windowId);
    // IsOpened is also true while reopening or closing, so those cases have to be refused first.
    // For a multi-open id all three tests are false, and each request creates a window.
    if (!IsOpened(windowId))
        return Create(*info, onOpened, values);

    WindowExtend& window = *GetWindow(windowId);
    if (window.isShowing())
        return Log::Warning("@WindowManager window has added into stage {}", windowId);
    MarkOpenedOnShow(window, onOpened);
    SetPhase(window, Phase::Reopening);
    window.ReShow(values);
}

void WindowManager::Create(const WindowInfo& info, const Action& onOpened, const OpenValues& values) {
    Owned<WindowExtend> created;
    try {
        created = info.createWindow(values);
    } catch (const OpenValueMismatch&) {
        return Log::Error("@WindowManager no constructor of {} takes these {} values", info.windowId, values.size());
    }
    WindowExtend& window = *UIRoot::inst().AddWindow(std::move(created));
    // Must come before the window joins the list: searches there read windowId, which goes through
    // the pointer that Attach sets.
    window.Attach(info);
    instances().push_back({&window});
    MarkOpenedOnShow(window, onOpened);
    window.onClosed.Add({&window, [&window] { OnWindowClosed(window); }});
    Guarded([&] { window.Show(); });

    // Showing is synchronous, so a window that is still opening has failed, and would block its id and the screen.
    // Its own Dispose is skipped: that may rely on a finished OnInit.
    const Instance* instance = FindInstance([&](const WindowExtend& held) { return &held == &window; });
    // The window may be gone after Show, so the search above compares addresses and does not touch
    // it.
    if (instance && instance->phase == Phase::Opening)
        window.WindowExtend::Dispose();
}

void WindowManager::Close(const std::string& uuid, bool onlyHideWhenClose) {
    WindowExtend* window = GetWindow(uuid);
    if (!window)
        return;
    if (IsOpening(window->windowId()))
        return Log::Warning("@WindowManager can't close opening window {}", window->windowId());
    if (IsClosing(window->windowId()))
        return Log::Warning("@WindowManager can't close closing window {}", window->windowId());

    window->onlyHideWhenClose = onlyHideWhenClose;
    if (window->isShowing()) {
        // Set before Hide, which may finish at once without a fade out and so move the phase on to
        // Opened or forget the window. The other way round, a hidden window would be stuck in
        // Closing and refuse later requests.
        SetPhase(*window, Phase::Closing);
        window->Hide();
    } else if (!onlyHideWhenClose) {
        // A hidden window has no hide animation to wait for, so it goes directly. Dispose clears
        // onClosed first, so its listeners hear nothing.
        Forget(*window);
        window->Dispose();
    }
}

void WindowManager::Close(WindowId windowId, bool onlyHideWhenClose) {
    CloseEach(GetWindows(windowId), onlyHideWhenClose);
}

void WindowManager::CloseAllWindow() {
    CloseEach(UuidsWhere([](WindowId) { return true; }), false);
}

void WindowManager::CloseAllWindowWithout(WindowId windowId) {
    CloseEach(UuidsWhere([=](WindowId other) { return other != windowId; }), false);
}

WindowExtend* WindowManager::GetWindow(const std::string& uuid) {
    const Instance* instance = FindInstance([&](const WindowExtend& window) { return window.uuid() == uuid; });
    return instance ? instance->window.get() : nullptr;
}

WindowExtend* WindowManager::GetWindow(WindowId windowId) {
    const Instance* instance = FindInstance([=](const WindowExtend& window) { return window.windowId() == windowId; });
    return instance ? instance->window.get() : nullptr;
}

std::vector<std::string> WindowManager::GetWindows(WindowId windowId) {
    return UuidsWhere([=](WindowId other) { return other == windowId; });
}

bool WindowManager::IsOpened(WindowId windowId) {
    // No instance reads as Opening, and so as not opened; Reopening and Closing count as opened.
    return PhaseOf(windowId).value_or(Phase::Opening) != Phase::Opening;
}

bool WindowManager::IsOpening(WindowId windowId) {
    const auto phase = PhaseOf(windowId);
    return phase == Phase::Opening || phase == Phase::Reopening;
}

bool WindowManager::IsClosing(WindowId windowId) {
    return PhaseOf(windowId) == Phase::Closing;
}

bool WindowManager::HasWindowInStage() {
    return FindInstance([](const WindowExtend& window) { return window.onStage(); }) != nullptr;
}

} // namespace mirvel
