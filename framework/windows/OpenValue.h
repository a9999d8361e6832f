#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

struct OpenValueMismatch : std::runtime_error {
    OpenValueMismatch() : std::runtime_error("a value does not fit the constructor") {}
};

// One argument on its way from WindowManager::Open to a window's constructor. It converts to the type it was made
// from, and otherwise throws OpenValueMismatch, with these liberties: whole numbers become any number type they
// fit, all texts are std::string, a Detached is an Action, and nullptr is any empty callback or pointer.
class OpenValue {
public:
    template <class T>
    static OpenValue Of(T value) {
        if constexpr (std::is_null_pointer_v<T>)
            return Holding(std::any());
        else if constexpr (IS_WHOLE<T>)
            return Holding(static_cast<int64_t>(value));
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return Holding(std::string(value));
        else if constexpr (requires { value.function(); })
            return Holding(Action(std::move(value)));
        else
            return Holding(std::move(value));
    }

    template <class T>
    requires(!std::derived_from<T, Owner>) operator T() const {
        if (const T* exact = std::any_cast<T>(&_value))
            return *exact;
        const int64_t* whole = std::any_cast<int64_t>(&_value);
        if constexpr (IS_WHOLE<T>) {
            if (whole && std::in_range<T>(*whole))
                return static_cast<T>(*whole);
        } else if constexpr (std::floating_point<T>) {
            if (whole)
                return static_cast<T>(*whole);
        } else if constexpr (std::equality_comparable<T> && std::is_convertible_v<std::nullptr_t, T> &&
                             !std::is_convertible_v<T, std::string_view>) {
            if (!_value.has_value())
                return nullptr;
        }
        throw OpenValueMismatch();
    }

private:
    template <class T>
    static constexpr bool IS_WHOLE = std::integral<T> && !std::same_as<T, bool>;

    // Not a constructor: one that took std::any would be a candidate for copying an OpenValue itself.
    static OpenValue Holding(std::any value) {
        OpenValue holder;
        holder._value = std::move(value);
        return holder;
    }

    std::any _value;
};

using OpenValues = std::vector<OpenValue>;

} // namespace mirvel
