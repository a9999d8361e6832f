#pragma once

#include <string>
#include <string_view>

namespace mirvel {

// Combines each 16-bit unit of a text with the codeword's by exclusive-or; doing it twice restores the text.
// Texts are UTF-8, in which a surrogate left unpaired by scrambling is written like any other character,
// so that nothing is lost. The codeword must not be empty. This hides a file from a glance: it is no encryption.
std::string DataScrambler(std::string_view data, std::string_view codeword);

} // namespace mirvel
