/*
 * Checks a game's whole set of stages and gathers the faults instead of stopping at the first.
 * CheckStages inspects every stage text once, then compares the resulting facts with one another
 * and with the game's plan. All checks append to the same report, so faults appear in the order in
 * which the checks run.
 */
#include "tools/stages/frame/Checker.h"

#include <algorithm>

namespace mirvel::stages {
namespace {

using Faults = std::vector<std::string>;
using Inspected = std::map<StageId, StageFacts>;

// Compares both ways: stages that the catalogue promises but the texts lack, and texts beyond what
// it lists. Modes and stages count from 1, so mode 1 is at index 0.
void CheckCounts(const StageTexts& texts, const std::vector<int>& counts, Faults& faults) {
    const int modes = static_cast<int>(counts.size());
    for (int mode = 1; mode <= modes; ++mode) {
        for (StageId id{mode, 1}; id.stage <= counts[mode - 1]; ++id.stage) {
            if (!texts.contains(id))
                faults.push_back(fmt::format("{}: in the catalogue, but in no pack", id.key()));
        }
    }
    for (const auto& [id, text] : texts) {
        // The mode is tested first, which keeps the index within counts.
        if (id.mode > modes || id.stage > counts[id.mode - 1])
            faults.push_back(fmt::format("{}: in a pack, but not in the catalogue", id.key()));
    }
}

// A stage that fails inspection leaves a fault and no facts. The later checks pass over it, so a
// kind found only there is also reported as absent.
Inspected InspectAll(const StageMaker& maker, const StageTexts& texts, Faults& faults) {
    Inspected stages;
    for (const auto& [id, text] : texts) {
        if (Result<StageFacts> facts = maker.Inspect(id, text))
            stages[id] = std::move(*facts);
        else
            faults.push_back(fmt::format("{}: {}", id.key(), facts.error()));
    }
    return stages;
}

void CheckDistinct(const Inspected& stages, Faults& faults) {
    std::map<std::string, StageId> seen;
    for (const auto& [id, facts] : stages) {
        // When the fingerprint is already known, emplace changes nothing and returns the earlier
        // entry. Three equal stages thus give two faults, both naming the first.
        if (const auto [twin, isNew] = seen.emplace(facts.fingerprint, id); !isNew)
            faults.push_back(fmt::format("{}: the same as {}", id.key(), twin->second.key()));
    }
}

void CheckKinds(const GamePlan& plan, const Inspected& stages, Faults& faults) {
    for (const std::string& kind : plan.kinds) {
        if (std::ranges::none_of(stages, [&](const auto& stage) { return stage.second.kinds.contains(kind); }))
            faults.push_back(fmt::format("no stage has \"{}\"", kind));
    }
}

void CheckRamp(const GamePlan& plan, const Inspected& stages, CheckReport& report) {
    std::optional<double> previous;
    for (const auto& [id, facts] : stages) {
        // Lessons count neither for the ramp nor for the difficulties in the report.
        if (std::ranges::count(plan.lessons, id) > 0)
            continue;
        // Equal difficulties pass. The previous value carries over from one mode to the next, so a
        // new mode may not start easier than the last one ended.
        if (previous && facts.difficulty < *previous) {
            report.faults.push_back(
                fmt::format("{}: difficulty falls from {:g} to {:g}", id.key(), *previous, facts.difficulty));
        }
        // Updated after a fall too, so each drop is reported once: 5, 9, 7, 8 gives a fault at 7
        // but none at 8.
        previous = facts.difficulty;
        report.difficulties[id.mode].push_back(facts.difficulty);
    }
    for (const auto& [mode, difficulties] : report.difficulties) {
        // A mode with a single stage has no ramp to judge.
        if (difficulties.size() > 1 && difficulties.front() == difficulties.back())
            report.faults.push_back(fmt::format("mode {} ends no harder than it starts", mode));
    }
}

} // namespace

CheckReport CheckStages(const StageMaker& maker, const StageTexts& texts, const std::vector<int>& catalogueCounts) {
    const GamePlan plan = maker.Plan();
    CheckReport report;
    CheckCounts(texts, catalogueCounts, report.faults);
    const Inspected stages = InspectAll(maker, texts, report.faults);
    CheckDistinct(stages, report.faults);
    CheckKinds(plan, stages, report.faults);
    // Takes the whole report, because it fills in the difficulties as well as the faults.
    CheckRamp(plan, stages, report);
    return report;
}

} // namespace mirvel::stages
