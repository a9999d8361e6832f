#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Names of the members of scoped enumerations, read from the compiler so that no table can fall out of step.
// fmt prints an enumeration by name, or by number when the value has none.
namespace mirvel {

// Members from 0 up to below this limit have names. Specialise it beside an enumeration with larger values.
template <class E>
inline constexpr int ENUM_LIMIT = 80;

template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

template <ScopedEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

namespace detail {

// The signature ends in "= ns::Type::MEMBER]" for a member and in "= (ns::Type)7]" for any other value.
template <auto VALUE>
constexpr auto MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto MEMBER_NAMES = []<int... VALUES>(std::integer_sequence<int, VALUES...>) {
    return std::array{MemberName<static_cast<E>(VALUES)>()...};
}
(std::make_integer_sequence<int, ENUM_LIMIT<E>>());

} // namespace detail

// Empty for a value that is no member.
template <ScopedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::MEMBER_NAMES<E>.size() ? detail::MEMBER_NAMES<E>[index] : std::string_view();
}

template <ScopedEnum E>
constexpr std::optional<E> EnumFromInt(int value) {
    return EnumName(static_cast<E>(value)).empty() ? std::nullopt : std::optional(static_cast<E>(value));
}

template <ScopedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = 0; value < ENUM_LIMIT<E>; ++value) {
        if (const auto member = EnumFromInt<E>(value))
            values.push_back(*member);
    }
    return values;
}

template <ScopedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (int value = 0; value < ENUM_LIMIT<E> && !name.empty(); ++value) {
        if (detail::MEMBER_NAMES<E>[value] == name)
            return static_cast<E>(value);
    }
    return std::nullopt;
}

} // namespace mirvel

template <mirvel::ScopedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        const std::string_view name = mirvel::EnumName(value);
        return name.empty() ? fmt::format_to(context.out(), "{}", mirvel::ToInt(value))
                            : fmt::formatter<std::string_view>::format(name, context);
    }
};
