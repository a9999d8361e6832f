/*
 * Measures how long the app takes to paint, start and enter stages, and how much memory it holds.
 * RunBench turns each matching screen and special measure into a job, runs the jobs isolated from
 * each other and prints the lines they report. A screen's job plays its commands, then times
 * frames at two sizes and once more at rest. The figures are processor time of the main thread;
 * only the returning player's start adds wall time and virtual time.
 */
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/graphics/Renderer.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "framework/windows/WindowManager.h"
#include "lobby/model/LobbyModel.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"
#include "tools/drive/runs/Shots.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

constexpr IVec2 DESIGN_PIXELS{Screen::WIDTH, Screen::HEIGHT};
// The table's heading in RunBench spells this size out, so the two must change together.
constexpr IVec2 LARGE_PIXELS{1080, 1920};
constexpr int FRAMES = 30;
constexpr float SETTLE_SECONDS = 5;
constexpr int MARATHON_STAGES = 1000;
constexpr int MARATHON_CHECKS = 4;
constexpr int EARLIER_STAGES = 12;
constexpr float LONGEST_START_SECONDS = 15;

// The main thread's processor time, so that other programs on the machine disturb the figures less.
double Milliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5.
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double WallMilliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100
// MiB. If the file cannot be read, the result is 0.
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

// Each time covers the app's step and the painting after it. The first picture is painted before
// the timing starts, so its one-off costs stay out of the figures.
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
    // With 30 sorted times this takes index 15, the upper of the two middle ones; the last is the
    // worst.
    return {times[FRAMES / 2], times.back(), painted};
}

void TimeShot(Player& player, const Shot& shot, const Report& report) {
    RunCommands(player, shot.commands);
    const FrameTimes design = TimeFrames(player, DESIGN_PIXELS, Painting::Everything);
    // Read before the large renderer exists, so that its picture does not count towards the
    // screen's memory.
    const double memory = ResidentMebibytes();
    const FrameTimes large = TimeFrames(player, LARGE_PIXELS, Painting::Everything);
    // Gives what the commands set in motion time to come to rest; otherwise the idle figures would
    // include its repainting.
    player.Wait(SETTLE_SECONDS);
    const FrameTimes idle = TimeFrames(player, DESIGN_PIXELS, Painting::WhatChanged);
    report(fmt::format("{:<36}{:>8.2f}{:>8.2f}{:>10.2f}{:>8.2f}{:>9}{:>6.0f}", shot.name, design.median, design.worst,
                       large.median, idle.median, idle.painted, memory));
}

void TimeStart(Player& player, const Report& report) {
    // The renderer and the player exist before the clock starts, so only the launch and the first
    // painting count.
    Renderer renderer(DESIGN_PIXELS);
    report(fmt::format("start to first picture: {:.0f} ms", Milliseconds([&] {
                           player.Launch(Start::Raw);
                           renderer.Render();
                       })));
}

// A player who agreed at the gate and won stages in an earlier life starts the app again. The front page is usable
// once a press on its way into the collection would reach it and the start picture, which covers the collection,
// has gone. Frames follow each other without waiting for a display: the virtual time is what the app waits for, the
// wall time what its work takes.
void TimeReturn(const Report& report) {
    const ScratchFolder save;
    // The earlier life needs a process of its own, as a process allows one Player and this one is
    // kept for the start being timed. Its progress reaches the second life through the save
    // folder.
    const Outcome earlier = RunIsolated([&](const Report&) {
        Player player(save.path());
        player.Launch();
        RunCommands(player, fmt::format("play ONE_LINE {}", EARLIER_STAGES));
    });
    if (!earlier.failure.empty())
        throw DriveError("the earlier life failed: {}", earlier.failure);

    const auto reachEntry = []() -> std::optional<Vec2> {
        const SceneObject* entry = FindObject(Player::COLLECTION_ENTRY);
        return entry ? Player::Reach(*entry) : std::nullopt;
    };
    const auto covered = [] { return WindowManager::IsOpened(WindowId::PRELOAD); };
    // Declared out here but built inside the timed work: opening the save counts towards the
    // start, and the player is still there for the tap afterwards.
    std::optional<Player> player;
    std::optional<int> takesTouches;
    std::optional<int> uncovered;
    int frames = 0;
    double processor = 0;
    const double wall = WallMilliseconds([&] {
        processor = Milliseconds([&] {
            player.emplace(save.path());
            Renderer renderer(DESIGN_PIXELS);
            player->Launch(Start::Raw);
            // Both conditions keep the first frame at which they held, and the loop ends once both
            // have a value. If the entry is reachable at frame 40 and the picture gone at frame
            // 55, frames ends as 55.
            for (frames = 1;; ++frames) {
                renderer.Render();
                if (!takesTouches && reachEntry())
                    takesTouches = frames;
                // The lobby must be open too, since the start picture also counts as not covering
                // before it has opened.
                if (!uncovered && WindowManager::IsOpened(WindowId::LOBBY) && !covered())
                    uncovered = frames;
                if (takesTouches && uncovered)
                    break;
                if (frames * Engine::FRAME_SECONDS > LONGEST_START_SECONDS)
                    throw DriveError("the front page was not usable within {} s", LONGEST_START_SECONDS);
                player->Step();
            }
        });
    });
    // Proves that the front page was really usable: after the tap the entry must be out of reach,
    // with the lobby open and uncovered.
    player->Tap(*reachEntry());
    if (reachEntry() || covered() || !WindowManager::IsOpened(WindowId::LOBBY))
        throw DriveError("the front page took the press but did not open the collection");
    // Without the earlier stages in the save, the figures would describe a new player's start.
    if (LobbyModel::inst().FetchPassCount(GameName::ONE_LINE) < EARLIER_STAGES)
        throw DriveError("the earlier life left {} stages won", LobbyModel::inst().FetchPassCount(GameName::ONE_LINE));
    const auto seconds = [](int frame) { return frame * Engine::FRAME_SECONDS; };
    report(
        fmt::format("returning player to a usable front page: {:.2f} s virtual ({} frames; it takes touches after "
                    "{:.2f} s, the start picture has gone after {:.2f} s); the work took {:.0f} ms wall, {:.0f} ms "
                    "of the main thread",
                    seconds(frames), frames, seconds(*takesTouches), seconds(*uncovered), wall, processor));
}

void TimeEntries(Player& player, const Report& report) {
    player.Launch();
    Renderer renderer(DESIGN_PIXELS);
    renderer.Render();
    const auto enter = [&](GameName game, int count) {
        const std::vector<int> counts = StageCounts(game);
        // Counts back from the last stage of the last mode, changing mode each time and wrapping
        // round. With modes of 100 and 50 stages, count 0 enters stage 50 of the second, count 1
        // stage 99 of the first. The stage never falls below 1.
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
    // The games take turns, and the count grows once a round: with three games, stages 3, 4 and 5
    // enter games 0, 1 and 2 with count 1. The check for an empty list also keeps the remainder
    // from dividing by zero.
    for (int stage = 1; stage <= MARATHON_STAGES && !games.empty(); ++stage) {
        enter(games[stage % games.size()], stage / static_cast<int>(games.size()));
        player.witness.logs.Take("");
        // Reports after 250, 500, 750 and 1000 stages; memory that keeps growing from one to the
        // next points to something that is not released.
        if (stage % (MARATHON_STAGES / MARATHON_CHECKS) == 0)
            report(fmt::format("memory after {} stages: {:.0f} MiB", stage, ResidentMebibytes()));
    }
}

} // namespace

bool RunBench(const std::string& only) {
    // Gives the work a fresh save and player. The folder is declared first, so it outlives the
    // player, which quits before the folder goes.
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
    const std::vector<std::pair<std::string, Job>> measures{
        {"start-picture", measure(TimeStart)},
        {"stage-entries", measure(TimeEntries)},
        {"returning-player", TimeReturn},
    };
    for (const auto& [name, job] : measures) {
        // The filter matches part of a name: "sta" picks both start-picture and stage-entries.
        if (name.find(only) != std::string::npos)
            jobs.push_back(job);
    }

    fmt::print(
        "Milliseconds a frame when all is painted; then of {} frames left alone, and how many of those were painted.\n",
        FRAMES);
    fmt::print("{:<36}{:>8}{:>8}{:>10}{:>8}{:>9}{:>6}\n", "screen", "median", "worst", "1080x1920", "idle", "painted",
               "MiB");
    bool clean = true;
    // One job at a time, so that the measurements do not compete for the machine. A single failure
    // makes the whole result false.
    RunIsolated(jobs, 1, [&](size_t, const Outcome& outcome) {
        fmt::print("{}{}\n", fmt::join(outcome.lines, "\n"), outcome.failure);
        clean = clean && outcome.failure.empty();
    });
    return clean;
}

} // namespace mirvel::drive
