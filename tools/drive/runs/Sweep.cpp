/*
 * Wins stages in bulk and checks that each win is booked in the save exactly as the finish window
 * shows it. The names to sweep become rounds, from a registered course or, for a lobby game, one
 * round for each mode; a round is one isolated job with one save, and its trials run in order on
 * the same Player. For a lobby stage, the save's standing is noted when the win is reported and
 * compared with the standing after the windows have settled. The child reports a line for each
 * trial, and the parent counts the empty ones as wins.
 */
#include "tools/drive/runs/Sweep.h"

#include <charconv>

#include "framework/windows/WindowManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"
#include "tools/drive/player/Isolation.h"
#include "ui/toolkit/Controls.h"

namespace mirvel::drive {
namespace {

constexpr int HINT_COINS = 20000;
constexpr size_t FAILURES_SHOWN = 3;

std::map<std::string, Course>& Courses() {
    static std::map<std::string, Course> courses;
    return courses;
}

// What the booking of a win changes in the save.
struct Standing {
    int gold = 0;
    int level = 0;
    int exp = 0;
    int passes = 0;  // Of the stage's mode.
    int records = 0; // Of the stage's game.
    bool passed = false;

    // Reads the live models, so two calls around a win can be subtracted from each other.
    static Standing Of(const StageRef& stage) {
        const CharModel& player = CharModel::inst();
        return {.gold = player.gold(),
                .level = player.level(),
                .exp = player.exp(),
                .passes = LobbyModel::inst().GetPassStageNum(stage.game, stage.mode),
                .records = StageModel::inst().CountRecords(stage.game),
                .passed = StageModel::inst().HasPassed(stage.game, stage.mode, stage.stage)};
    }
};

// What the finish window's level bar shows.
struct Shown {
    int level = 0;
    double exp = 0;
    int coins = 0; // Of a level-up, when the bar offers them.

    static Shown Now(const Player& player) {
        const auto& coins = player.Get<TextField>("FINISH/txtRewardCoin");
        // A reward text of "+50" is read from its second character, as starts_with gives 1 for the
        // offset. A hidden text counts as 0 coins, whatever it still says.
        return {.level = ReadInt(player.Get<TextField>("FINISH/txtLevel").text()),
                .exp = player.Get<ProgressBar>("FINISH/pgbLevel").value(),
                .coins = coins.IsShownOnStage() ? ReadInt(coins.text().substr(coins.text().starts_with('+'))) : 0};
    }

    static int ReadInt(const std::string& text) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number: "12a" and an empty text both throw, where a partial
        // read would let a broken label pass.
        return error == std::errc() && end == text.data() + text.size()
                   ? number
                   : throw DriveError("the finish window shows \"{}\" for a number", text);
    }
};

// The experience between two standings, through one level-up at most.
int ExperienceGained(const Standing& before, const Standing& after) {
    if (after.level == before.level)
        return after.exp - before.exp;
    const CharLevelData* row = CharModel::inst().GetLevelData(before.level);
    if (after.level != before.level + 1 || !row)
        throw DriveError("the win took the player from level {} to {}", before.level, after.level);
    // What was left of the old level plus what is in the new one. From 90 experience on a level
    // that takes 100 to 15 on the next, the gain is 100 - 90 + 15 = 25.
    return row->exp - before.exp + after.exp;
}

// Notes the save in the moment the win is reported, which is before anything of it is booked.
class BookingWatch : public Owner {
public:
    BookingWatch(Player& player, const StageRef& stage) : _player(player), _stage(stage) {
        player.witness.onEvent.Add({this, [this](const std::string& event) {
                                        // The first report alone is noted. Overwriting it at a
                                        // second one could take a standing that already holds the
                                        // first booking, and a double booking would then look
                                        // right.
                                        if (event == WIN_EVENT && !_before)
                                            _before = Standing::Of(_stage);
                                    }});
    }
    // The handler captures `this`, so it has to be gone before the watch is. The Player must
    // outlive the watch.
    ~BookingWatch() override { _player.witness.onEvent.RemoveOwner(this); }

    // Once the finish window has settled, and the mode-cleared window has come on a mode's last stage, the win must
    // have been booked once, and the save must have changed by what the screens showed.
    void RequireBookedOnce() const {
        if (!_before)
            throw DriveError("the win was never reported");
        const Standing& before = *_before;
        const bool firstPass = !before.passed;
        // The last stage clears its mode just when it is passed for the first time. Winning it
        // again must not bring the mode-cleared window.
        const bool clearsMode =
            firstPass && _stage.stage >= LobbyModel::inst().GetLevelInfo(_stage.mode, _stage.game).stageNum;

        _player.WaitForWindow(WindowId::FINISH);
        // Both the check for an unexpected window and the reading of the level bar need this wait:
        // before it, a late window would be missed and the bar could still be moving.
        _player.Wait(SETTLE_SECONDS);
        if (clearsMode)
            _player.WaitForWindow(WindowId::LB_GAME_MODE_ALL_PASS);
        else if (WindowManager::IsOpened(WindowId::LB_GAME_MODE_ALL_PASS))
            throw DriveError("the mode-cleared window came, but the stage clears no mode");
        const Shown settled = Shown::Now(_player);
        const Standing after = Standing::Of(_stage);

        RequireOneWin(_player);
        // Repeating a passed stage must add no record, no pass and no experience, so what is
        // expected falls to 0 in each of these checks.
        const int booked = firstPass ? 1 : 0;
        if (after.records - before.records != booked || !after.passed)
            throw DriveError("the win added {} stage records to {}", after.records - before.records, before.records);
        if (after.passes - before.passes != booked)
            throw DriveError("the win took the mode's passes from {} to {}", before.passes, after.passes);

        const int gained = ExperienceGained(before, after);
        const int earned = firstPass ? LobbyModel::inst().GetGameBrief(_stage.game).expPerLevel : 0;
        if (gained != earned)
            throw DriveError("the win gave {} experience for {}", gained, earned);
        if (settled.level != after.level || settled.exp != after.exp)
            throw DriveError("the finish window shows level {} with {} experience, the save level {} with {}",
                             settled.level, settled.exp, after.level, after.exp);
        // Without a level-up reward on the screen, settled.coins is 0 and the gold must not have
        // changed.
        if (after.gold - before.gold != settled.coins)
            throw DriveError("the coins changed by {} where the screens showed {}", after.gold - before.gold,
                             settled.coins);
    }

private:
    // The finish window's level bar takes half a second, the mode-cleared window comes after one.
    static constexpr float SETTLE_SECONDS = 1.05f;
    static constexpr std::string_view WIN_EVENT = "game_end";

    Player& _player;
    StageRef _stage;
    std::optional<Standing> _before;
};

void PlayStage(Player& player, const StageRef& stage, Way way) {
    // Tops the gold up to HINT_COINS: 5000 gets 15000 more, and 25000 gets 0. It happens before
    // the watch notes the standing, so it is no part of the compared difference.
    CharModel::inst().AddGold(std::max(0, HINT_COINS - CharModel::inst().gold()));
    player.Join(stage.game, stage.mode, stage.stage);
    // The watch must listen before WinStage plays, or it would miss the report of the win.
    const BookingWatch booking(player, stage);
    WinStage(player, way);
    booking.RequireBookedOnce();
}

std::vector<Round> RoundsOf(GameName game, const SweepOptions& sweep) {
    if (!Pilot::Registry().contains(game))
        throw DriveError("{} has no pilot", game);
    std::vector<Round> rounds;
    for (const int count : StageCounts(game)) {
        // The mode is the number of rounds made so far, so it has to be taken before emplace_back
        // adds this one.
        const auto mode = static_cast<GameMode>(rounds.size());
        Round& round = rounds.emplace_back();
        // Stage 1 is part of every non-empty mode. With 25 stages and `every` at 10, the trials
        // are stages 1, 11 and 21.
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
        // Pilots are not asked for here. A listed game that has stages but neither course nor
        // pilot makes RoundsOf throw, so it is not silently passed over.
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
            // Watched turns every std::exception into a DriveError, so the catch below gets it,
            // and the round goes on with the next trial in the same app.
            Watched(player, trial.name, run, [&] { trial.play(player); });
            report("");
        } catch (const DriveError& error) {
            report(fmt::format("{}: {}", trial.name, error.what()));
            player.Release();
        }
    }
}

} // namespace

// False means that the name was taken; the course registered first stays.
bool RegisterCourse(std::string name, Course course) {
    return Courses().emplace(std::move(name), std::move(course)).second;
}

bool RunSweep(const SweepOptions& sweep, const RunOptions& run) {
    std::vector<Round> rounds;
    // A course is looked up before a game, so a course's name need not be a member of GameName.
    for (const std::string& name : sweep.games.empty() ? EverythingToSweep() : sweep.games)
        std::ranges::move(
            Courses().contains(name) ? Courses()[name](sweep) : RoundsOf(MemberNamed<GameName>(name), sweep),
            std::back_inserter(rounds));
    // Empty rounds have to go before the jobs are made: the report below reads front() and back(),
    // and the jobs hold references to the elements of `rounds`.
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
        // Takes the empty lines out and counts them as wins, which leaves just the reasons for
        // failures.
        const size_t wins = std::erase(outcome.lines, "");
        won += wins;
        fmt::print("{} to {}: {} of {}\n", rounds[job].front().name, rounds[job].back().name, wins, rounds[job].size());
        for (const std::string& failure : outcome.lines | std::views::take(FAILURES_SHOWN))
            fmt::print("  {}\n", failure);
        if (!outcome.failure.empty())
            fmt::print("  {}\n", outcome.failure);
        // A process can fail after it has reported all its wins, so the count of wins alone would
        // not show it.
        clean = clean && outcome.failure.empty();
    });
    fmt::print("won {} of {} stages\n", won, total);
    return clean && won == total && total > 0;
}

} // namespace mirvel::drive
