#pragma once

#include "tools/stages/frame/Packs.h"

namespace mirvel::stages {

struct CheckReport {
    std::vector<std::string> faults;
    std::map<int, std::vector<double>> difficulties; // By mode, in stage order, without the lessons.
};

// Inspects every stage and holds the game to its promises: the stages that the catalogue counts and no others,
// no two alike, difficulty that never falls (lessons aside), and every kind of piece in use.
CheckReport CheckStages(const StageMaker& maker, const StageTexts& texts, const std::vector<int>& catalogueCounts);

} // namespace mirvel::stages
