/*
 * Times the search of two escape boards: the shipped stage whose search visits the most states,
 * and a board made by VastHopelessBoard. Both go through EscapeSearch, which makes its map before
 * the timed loop and reports the number of states as a counter beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/system/Resources.h"
#include "games/escape_moonie/model/escape/EscapeSolver.h"
#include "tests/games/escape_moonie/EscapeBoards.h"

namespace mirvel::escape {
namespace {

constexpr int MODES = 5;

int CountSearchedStates(const EscapeMap& map) {
    EscapeSolver solver(map.StartMapInfo(), map);
    solver.TrySolve();
    solver.Finish();
    return solver.stateCount();
}

// The one whose hint goes through the most boards.
EscapeMap DearestStage() {
    std::vector<EscapeMap> maps;
    for (int mode = 1; mode <= MODES; ++mode) {
        const auto pack = Json::Parse(Resources::LoadText(fmt::format("GameLevelData/Escape/{}", mode)).value());
        for (const auto& [key, text] : pack->Members())
            maps.push_back(*EscapeMap::Parse(text.String()));
    }
    // Each parsed map is searched once to find its count. That is slow, but it happens inside
    // makeMap, before the timing starts.
    return std::ranges::max(maps, {}, CountSearchedStates);
}

// The CPU column is the work of all threads together.
void EscapeSearch(benchmark::State& state, EscapeMap (*makeMap)()) {
    const EscapeMap map = makeMap();
    for (auto _ : state)
        state.counters["states"] = CountSearchedStates(map);
}
BENCHMARK_CAPTURE(EscapeSearch, DearestStage, DearestStage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(EscapeSearch, VastBoard, VastHopelessBoard)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace mirvel::escape
