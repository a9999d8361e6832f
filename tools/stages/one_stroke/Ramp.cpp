/*
 * Decides when pieces may appear, how long stages are and how hard a finished one is. The debut
 * tables drive both the plan and the check, so the two cannot disagree.
 */
#include "tools/stages/one_stroke/Ramp.h"

#include <cmath>

#include "engine/core/Math.h"

namespace mirvel::stages {
namespace {

constexpr int PLAYS = 500;
constexpr float GROWTH_EXPONENT = 0.7f;
// Each halving of the chance to win adds this share of the length.
constexpr double WEIGHT_PER_HALVING = 0.2;

} // namespace

bool HasDebuted(std::span<const Debut> debuts, std::string_view kind, StageId id) {
    return std::ranges::any_of(debuts, [&](const Debut& debut) { return debut.kind == kind && debut.stage <= id; });
}

Result<> CheckDebuts(std::span<const Debut> debuts, StageId id, const std::set<std::string>& kinds) {
    // A kind that is not in the table at all counts as too early and is refused as well.
    for (const std::string& kind : kinds) {
        if (!HasDebuted(debuts, kind, id))
            return Fail("\"{}\" has not been introduced", kind);
    }
    for (const Debut& debut : debuts) {
        if (debut.isLesson && debut.stage == id && !kinds.contains(debut.kind))
            return Fail("the lesson lacks its \"{}\"", debut.kind);
    }
    return {};
}

GamePlan PlanDebuts(GameName game, std::string folder, std::span<const Debut> debuts) {
    GamePlan plan{.game = game, .folder = std::move(folder), .draftsPerStage = 4};
    // A set, because a debut may fall on the first stage of a mode; it also puts the bands in
    // order.
    std::set<StageId> bands;
    for (int mode = 1; mode <= plan.modes; ++mode)
        bands.insert({mode, 1});
    for (const Debut& debut : debuts) {
        bands.insert(debut.stage);
        plan.kinds.emplace_back(debut.kind);
        if (debut.isLesson)
            plan.lessons.push_back(debut.stage);
    }
    plan.bands.assign(bands.begin(), bands.end());
    return plan;
}

int LinkCountAt(float progress, int fewest, int most) {
    // From 6 to 35 links, half the progress gives 6 + 29 * 0.62, or 24, already well past the
    // middle.
    return fewest + RoundToInt((most - fewest) * std::pow(progress, GROWTH_EXPONENT));
}

double RateDifficulty(size_t passes, const std::function<bool(bool, Random&)>& play) {
    // Seeded by the length, so the same stage gets the same rating each time.
    Random random(passes);
    int wins = 0;
    for (int round = 0; round < PLAYS; ++round)
        wins += play(round % 2 == 0, random);
    // The added ones keep a stage without wins finite. For 10 passes, 500 wins give 10, 250 give
    // about 12 and none about 28.
    return passes * (1 + WEIGHT_PER_HALVING * std::log2((PLAYS + 1.0) / (wins + 1)));
}

} // namespace mirvel::stages
