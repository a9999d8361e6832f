#include "tools/drive/runs/Sweep.h"

#include "framework/windows/WindowManager.h"
#include "lobby/model/GameSltInfo.h"
#include "progression/model/CharModel.h"
#include "tools/drive/player/Isolation.h"

namespace mirvel::drive {
namespace {

constexpr int HINT_COINS = 20000;
constexpr size_t FAILURES_SHOWN = 3;

std::map<std::string, Course>& Courses() {
    static std::map<std::string, Course> courses;
    return courses;
}

void PlayStage(Player& player, const StageRef& stage, Way way) {
    CharModel::inst().AddGold(std::max(0, HINT_COINS - CharModel::inst().gold()));
    player.Join(stage.game, stage.mode, stage.stage);
    WinStage(player, way);
    player.WaitUntil(
        [] {
            return WindowManager::IsOpened(WindowId::FINISH) ||
                   WindowManager::IsOpened(WindowId::LB_GAME_MODE_ALL_PASS);
        },
        "the finish window");
    RequireOneWin(player);
}

std::vector<Round> RoundsOf(GameName game, const SweepOptions& sweep) {
    if (!Pilot::Registry().contains(game))
        throw DriveError("{} has no pilot", game);
    std::vector<Round> rounds;
    for (const int count : StageCounts(game)) {
        const auto mode = static_cast<GameMode>(rounds.size());
        Round& round = rounds.emplace_back();
        for (int number = 1; number <= count; number += sweep.every) {
            round.push_back(
                {fmt::format("{}-{}", game, StageKey(LevelOf(mode), number)), [=, way = sweep.way](Player& player) {
                     PlayStage(player, {game, mode, number}, way);
                 }});
        }
    }
    return rounds;
}

std::vector<std::string> EverythingToSweep() {
    std::vector<std::string> names;
    for (const GameName game : EnumValues<GameName>()) {
        if (game != GameName::DEF && !StageCounts(game).empty())
            names.emplace_back(EnumName(game));
    }
    std::ranges::copy(Courses() | std::views::keys, std::back_inserter(names));
    return names;
}

// Reports an empty line for each win and the reason for each failure.
void PlayRound(const Round& round, const RunOptions& run, const Report& report) {
    const ScratchFolder save;
    Player player(save.path());
    player.Launch();
    for (const Trial& trial : round) {
        try {
            Watched(player, trial.name, run, [&] { trial.play(player); });
            report("");
        } catch (const DriveError& error) {
            report(fmt::format("{}: {}", trial.name, error.what()));
            player.Release();
        }
    }
}

} // namespace

bool RegisterCourse(std::string name, Course course) {
    return Courses().emplace(std::move(name), std::move(course)).second;
}

bool RunSweep(const SweepOptions& sweep, const RunOptions& run) {
    std::vector<Round> rounds;
    for (const std::string& name : sweep.games.empty() ? EverythingToSweep() : sweep.games)
        std::ranges::move(
            Courses().contains(name) ? Courses()[name](sweep) : RoundsOf(MemberNamed<GameName>(name), sweep),
            std::back_inserter(rounds));
    std::erase_if(rounds, [](const Round& round) { return round.empty(); });

    std::vector<Job> jobs;
    size_t total = 0;
    for (const Round& round : rounds) {
        total += round.size();
        jobs.push_back([&](const Report& report) { PlayRound(round, run, report); });
    }
    size_t won = 0;
    bool clean = true;
    RunIsolated(jobs, run.jobs, [&](size_t job, Outcome outcome) {
        const size_t wins = std::erase(outcome.lines, "");
        won += wins;
        fmt::print("{} to {}: {} of {}\n", rounds[job].front().name, rounds[job].back().name, wins, rounds[job].size());
        for (const std::string& failure : outcome.lines | std::views::take(FAILURES_SHOWN))
            fmt::print("  {}\n", failure);
        if (!outcome.failure.empty())
            fmt::print("  {}\n", outcome.failure);
        clean = clean && outcome.failure.empty();
    });
    fmt::print("won {} of {} stages\n", won, total);
    return clean && won == total && total > 0;
}

} // namespace mirvel::drive
