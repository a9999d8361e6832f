#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mirvel::drive {

// A screen worth a picture, and the script commands that lead to it from a new save.
struct Shot {
    std::string name;
    std::string commands;
};

// For screens that are better counted out in code than listed in tools/drive/shots/.
bool RegisterShots(std::function<std::vector<Shot>()> source);

// Those whose names contain `only`: the listed ones, the registered ones, and an early and a late stage of each game.
std::vector<Shot> AllShots(const std::string& only);

} // namespace mirvel::drive
