#pragma once

#include <functional>

#include "tools/stages/frame/Packs.h"

namespace mirvel::stages {

// Told after each band is drafted: its first stage, the sound drafts it got and the attempts they took.
using DraftProgress = std::function<void(StageId first, int drafts, int attempts)>;

// Makes every stage of a game, the same each time. Each band gets a pool of sound, distinct drafts. Where the
// difficulties of two pools overlap they are cut at one point, and each band takes evenly spaced drafts from its
// own side of the cuts, so difficulty never falls:
//
//   band 1   x.x.x.x|..
//   band 2       ...|x..x..x..x|....
//   band 3                 ....|x..x..x..x
Result<StageTexts> GenerateStages(const StageMaker& maker, const DraftProgress& progress = {});

} // namespace mirvel::stages
