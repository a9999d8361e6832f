#pragma once

#include <stdexcept>

#include "engine/core/Enum.h"

namespace mirvel::drive {

// What the scripted player could not do, or saw and did not expect. It ends the script, stage or picture.
struct DriveError : std::runtime_error {
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> pattern, Args&&... args)
        : std::runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...))) {}
};

template <ScopedEnum E>
E MemberNamed(std::string_view name) {
    if (const auto member = EnumFromName<E>(name))
        return *member;
    throw DriveError("{} is not a known name here", name);
}

} // namespace mirvel::drive
