#pragma once

#include "engine/core/Random.h"
#include "tools/stages/one_stroke/Figure.h"

namespace mirvel::stages {

// One pass of a link. After a step onto a transfer point, the next sets out from its partner.
struct WalkStep {
    int link = 0;
    int from = 0;
    int to = 0;
};

using Walk = std::vector<WalkStep>;

// A random stroke that covers the figure: the stage's answer. Arrows are laid along it afterwards.
Result<Walk> DraftWalk(const Figure& figure, Random& random);

// Where an arrow could go: links with room for one that the walk always passes the same way.
bool CanBeArrow(const Figure& figure, const Walk& walk, int link);

// For each link, whether it becomes an arrow: about that share of them, placed as symmetrically as the walk allows.
std::vector<bool> PickArrows(const Figure& figure, const Walk& walk, float share, Random& random);

const WalkStep& FirstPass(const Walk& walk, int link);

} // namespace mirvel::stages
