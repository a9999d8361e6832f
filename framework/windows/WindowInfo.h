#pragma once

#include <string>
#include <typeindex>

#include "framework/windows/OpenValue.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// One row of the window table: how to make a window and its content.
struct WindowInfo {
    static constexpr size_t MAX_OPEN_VALUES = 8;

    template <class WindowType, class SkinType>
    static WindowInfo Of(WindowId windowId, std::string packageName = "") {
        return {windowId, std::move(packageName), typeid(WindowType), &Construct<WindowType>,
                []() -> Owned<Component> { return SkinType::CreateInstance(); }};
    }

    WindowId windowId;
    std::string packageName;
    std::type_index windowType;
    // Throws OpenValueMismatch when no constructor takes these values.
    Owned<WindowExtend> (*createWindow)(const OpenValues& values);
    Owned<Component> (*createSkin)();
    bool multiOpen = false;

private:
    // Adds one value after another to the arguments until it has them all.
    template <class WindowType, class... Taken>
    static Owned<WindowExtend> Construct(const OpenValues& values, const Taken&... taken) {
        if (values.size() == sizeof...(Taken)) {
            if constexpr (std::is_constructible_v<WindowType, const Taken&...>)
                return MakeOwned<WindowType>(taken...);
        } else if constexpr (sizeof...(Taken) < MAX_OPEN_VALUES) {
            return Construct<WindowType>(values, taken..., values[sizeof...(Taken)]);
        }
        throw OpenValueMismatch();
    }
};

} // namespace mirvel
