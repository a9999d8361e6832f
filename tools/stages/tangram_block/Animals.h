#pragma once

#include <string>

#include "tools/stages/tangram_block/Lattice.h"

namespace mirvel::stages {

struct Animal {
    std::string name;
    Grid grid;
    Cover region;
};

// The hand-drawn silhouettes of the animal puzzle. Those that five pieces can fill come first.
const std::vector<Animal>& Animals();

} // namespace mirvel::stages
