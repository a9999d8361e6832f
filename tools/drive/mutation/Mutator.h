#pragma once

#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace mirvel::drive {

// Gives a text that differs from `original` by a few changes. Most keep it well-formed, so that they get past the
// parser to the code that trusts the values: other numbers and words, list items dropped, repeated or swapped.
// The rest damage bytes. It knows no format, and so also reaches into JSON that is nested in strings.
std::string Mutate(std::string_view original, Random& random);

} // namespace mirvel::drive
