#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace mirvel {

// In UTF-8, every byte of a character but its first is 10xxxxxx.
constexpr bool BeginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

inline int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

inline void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !BeginsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace mirvel
