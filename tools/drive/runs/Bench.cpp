#include <unistd.h>

#include <ctime>
#include <fstream>

#include "engine/graphics/Renderer.h"
#include "engine/loop/Layer.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"
#include "tools/drive/runs/Shots.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

constexpr IVec2 DESIGN_PIXELS{Screen::WIDTH, Screen::HEIGHT};
constexpr IVec2 LARGE_PIXELS{1080, 1920};
constexpr int FRAMES = 30;
constexpr float SETTLE_SECONDS = 5;
constexpr int MARATHON_STAGES = 1000;
constexpr int MARATHON_CHECKS = 4;

// The main thread's processor time, so that other programs on the machine disturb the figures less.
double Milliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double ResidentMebibytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1048576.0;
}

struct FrameTimes {
    double median;
    double worst;
    int painted;
};

enum class Painting { Everything, WhatChanged };

FrameTimes TimeFrames(Player& player, IVec2 pixels, Painting painting) {
    Renderer renderer(pixels);
    renderer.Render();
    std::vector<double> times;
    int painted = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (painting == Painting::Everything)
            renderer.Invalidate();
        times.push_back(Milliseconds([&] {
            player.Step();
            painted += renderer.Render();
        }));
    }
    std::ranges::sort(times);
    return {times[FRAMES / 2], times.back(), painted};
}

void TimeShot(Player& player, const Shot& shot, const Report& report) {
    RunCommands(player, shot.commands);
    const FrameTimes design = TimeFrames(player, DESIGN_PIXELS, Painting::Everything);
    const double memory = ResidentMebibytes();
    const FrameTimes large = TimeFrames(player, LARGE_PIXELS, Painting::Everything);
    player.Wait(SETTLE_SECONDS);
    const FrameTimes idle = TimeFrames(player, DESIGN_PIXELS, Painting::WhatChanged);
    report(fmt::format("{:<36}{:>8.2f}{:>8.2f}{:>10.2f}{:>8.2f}{:>9}{:>6.0f}", shot.name, design.median, design.worst,
                       large.median, idle.median, idle.painted, memory));
}

void TimeStart(Player& player, const Report& report) {
    Renderer renderer(DESIGN_PIXELS);
    report(fmt::format("start to first picture: {:.0f} ms", Milliseconds([&] {
                           player.Launch(Start::Raw);
                           renderer.Render();
                       })));
}

void TimeEntries(Player& player, const Report& report) {
    player.Launch();
    Renderer renderer(DESIGN_PIXELS);
    renderer.Render();
    const auto enter = [&](GameName game, int count) {
        const std::vector<int> counts = StageCounts(game);
        const size_t mode = counts.size() - 1 - count % counts.size();
        return Milliseconds([&] {
            player.Join(game, static_cast<GameMode>(mode), counts[mode] - count % counts[mode]);
            renderer.Render();
        });
    };
    std::vector<GameName> games;
    std::ranges::copy(Pilot::Registry() | std::views::keys, std::back_inserter(games));
    for (const GameName game : games)
        report(fmt::format("entering the last stage of {}: {:.0f} ms", game, enter(game, 0)));
    for (int stage = 1; stage <= MARATHON_STAGES && !games.empty(); ++stage) {
        enter(games[stage % games.size()], stage / static_cast<int>(games.size()));
        player.witness.logs.Take("");
        if (stage % (MARATHON_STAGES / MARATHON_CHECKS) == 0)
            report(fmt::format("memory after {} stages: {:.0f} MiB", stage, ResidentMebibytes()));
    }
}

} // namespace

bool RunBench(const std::string& only) {
    const auto measure = [](std::function<void(Player&, const Report&)> work) -> Job {
        return [work](const Report& report) {
            const ScratchFolder save;
            Player player(save.path());
            work(player, report);
        };
    };
    std::vector<Job> jobs;
    for (const Shot& shot : AllShots(only))
        jobs.push_back(measure([shot](Player& player, const Report& report) { TimeShot(player, shot, report); }));
    if (only.empty())
        jobs.insert(jobs.end(), {measure(TimeStart), measure(TimeEntries)});

    fmt::print(
        "Milliseconds a frame when all is painted; then of {} frames left alone, and how many of those were painted.\n",
        FRAMES);
    fmt::print("{:<36}{:>8}{:>8}{:>10}{:>8}{:>9}{:>6}\n", "screen", "median", "worst", "1080x1920", "idle", "painted",
               "MiB");
    bool clean = true;
    RunIsolated(jobs, 1, [&](size_t, const Outcome& outcome) {
        fmt::print("{}{}\n", fmt::join(outcome.lines, "\n"), outcome.failure);
        clean = clean && outcome.failure.empty();
    });
    return clean;
}

} // namespace mirvel::drive
