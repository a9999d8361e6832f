/*
 * Kills the running game at random moments and checks that the save left behind is whole and
 * accounts for the coins. RunKill splits the kills into jobs with one save each. For each kill,
 * Life plays in an isolated process and reports what is about to be saved; then Inspect opens a
 * copy of the save in a second process and matches it against those reports. The standing found
 * there starts the next life, so the lives on one save must follow one another.
 */
#include <csignal>
#include <ctime>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/loop/Engine.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"

namespace mirvel::drive {
namespace {

namespace fs = std::filesystem;

constexpr int KILLS_PER_SAVE = 20;
constexpr int FIRST_COINS = 100'000;
constexpr int MODES_PLAYED = 2;
constexpr float LONGEST_LIFE_SECONDS = 1;
// Chance alone would seldom hit the moment of saving, so half of the kills come this soon after a change.
constexpr float AIMED_DELAY_SECONDS = 0.0004f;
constexpr int MOST_CHANGES_BEFORE_AIMING = 12;
constexpr std::string_view KILLED = "the app died: Killed";
constexpr std::string_view SAVED = "saved";

// What the player has achieved.
struct Standing {
    int passes = 0;
    int gold = FIRST_COINS;
    int spent = 0; // Or forgone. It is not in the save, and is counted as it happens.

    bool operator==(const Standing&) const = default;
    // Parse relies on this order: 3 passes, 99,900 coins and 100 spent travel as an array of 3,
    // 99900 and 100.
    std::string ToText() const { return Json::ArrayOf(std::array{passes, gold, spent}).Dump(); }
    static Standing Parse(std::string_view text) {
        const std::vector<int> numbers = Json::Parse(text)->Ints();
        return {numbers.at(0), numbers.at(1), numbers.at(2)};
    }
};

// The system delivers the signal wherever the process then is.
void KillIn(float seconds) {
    constexpr int64_t NANOSECONDS = 1'000'000'000;
    // At least one nanosecond, because a timer set to zero is disarmed and the process would live
    // on.
    const auto delay = std::max<int64_t>(1, std::llround(seconds * NANOSECONDS));
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // The second field must stay below a billion, hence the split: 1 second becomes {1, 0}, and
    // 0.0004 seconds about {0, 400000}. The interval stays zero, so the timer fires once.
    const itimerspec time{.it_value = {delay / NANOSECONDS, delay % NANOSECONDS}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &time, nullptr) != 0)
        throw DriveError("cannot set a timer");
}

// Plays until it is killed. It reports each new standing just before the frame is saved, and SAVED after that.
class Life : public Owner {
public:
    Life(const fs::path& save, Standing standing, uint64_t seed, const Report& report)
        : _random(seed), _now(standing), _reported(standing), _report(report) {
        // Half of the lives get their timer here, before the player is made, so the kill can also
        // fall into start-up. Their _changesLeft stays at -1 and only counts further down, so
        // BeforeSaving does not set a second timer.
        if (_random.Chance(0.5f))
            KillIn(_random.Range(0.0f, LONGEST_LIFE_SECONDS));
        else
            _changesLeft = _random.Range(1, MOST_CHANGES_BEFORE_AIMING);
        Player player(save);
        player.Launch();
        // Added after Launch, so that coins changed by start-up itself are not counted as spent.
        Engine::onLateUpdate().Add({this, &Life::BeforeSaving});
        Engine::onFrameStart().Add({this, &Life::AfterSaving});
        CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, {this, &Life::OnGold});
        CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, {this, &Life::OnLevel});
        while (true)
            WinOne(player);
    }

private:
    void WinOne(Player& player) {
        const GameName game = std::next(Pilot::Registry().begin(), _random.Next() % Pilot::Registry().size())->first;
        const GameMode mode{_random.Range(0, MODES_PLAYED)};
        // The first stage not yet passed, held at the last one: with 7 of 100 passed it is 8, and
        // with all 100 passed it stays 100.
        const int next =
            std::min(LobbyModel::inst().GetPassStageNum(game, mode) + 1, StageCounts(game).at(ToInt(mode)));
        player.Join(game, mode, _random.Chance(0.8f) ? next : _random.Range(1, next));
        WinStage(player, _random.Chance(0.25f) ? Way::Hints : Way::Answer);
        player.Wait(_random.Range(0.0f, 4.0f));
        player.RequireNoErrors();
    }

    void OnGold() {
        const int gold = CharModel::inst().gold();
        // Only a fall counts as spending: going from 100,000 to 99,900 adds 100, while a rise adds
        // nothing. Inspect derives the gains from the level instead.
        _now.spent += std::max(0, _now.gold - gold);
        _now.gold = gold;
    }

    // Sudoku alone pays nothing for a new level.
    void OnLevel() {
        // Inspect adds up the rewards of all lower levels, whichever game was played, so an unpaid
        // one is booked as spent to keep the sum right. On reaching level 3 that is the reward of
        // level 2.
        if (GameSltInfo::name == GameName::SUDOKU)
            _now.spent += CharModel::inst().GetLevelData(CharModel::inst().level() - 1)->rewardCoin;
    }

    // The report goes out before the save, so that a process killed midway has already told what
    // it was writing.
    void BeforeSaving() {
        _now.passes = LobbyModel::inst().FetchPassCount();
        if (std::exchange(_reported, _now) == _now)
            return;
        _report(_now.ToText());
        _saving = true;
        if (--_changesLeft == 0)
            KillIn(_random.Range(0.0f, AIMED_DELAY_SECONDS));
    }

    // The flag limits this to one SAVED for each standing reported, and keeps frames without a
    // change silent.
    void AfterSaving() {
        if (std::exchange(_saving, false))
            _report(std::string(SAVED));
    }

    Random _random;
    Standing _now;
    Standing _reported;
    const Report& _report;
    int _changesLeft = -1;
    bool _saving = false;
};

// Straight from the stored values, as start-up would repair some disagreements.
int CountStoredPasses() {
    int total = 0;
    for (const GameName game : Pilot::Registry() | std::views::keys) {
        // A game without stored records gets two empty lists, and so counts as zero instead of as
        // damaged.
        const auto records =
            ReadJson(Prefs::GetString(StageModel::GetGameRecordKey(game), R"({"keys":[],"values":[]})"),
                     [](const Json& table) { return table["values"].ListOf(StageRecord::FromJson); });
        if (!records)
            throw DriveError("the records of {} are damaged: {}", game, records.error());
        for (const GameMode mode : EnumValues<GameMode>()) {
            const int passes = Prefs::GetInt(Format(PrefsDef::PASS_STAGE, game, mode));
            // Passes and records are stored apart, so a save that took in only one of them shows
            // here: 5 passes in a mode need exactly 5 records of its level.
            if (const auto count = std::ranges::count(*records, LevelOf(mode), &StageRecord::lv); count != passes)
                throw DriveError("{} {} has {} records and {} passes", game, mode, count, passes);
            total += passes;
        }
    }
    return total;
}

// The save must hold the last standing that was saved or the one that was being saved. Gives which.
Standing Inspect(const fs::path& save, const std::vector<Standing>& possible) {
    Player player(save);
    // Both values must be read before Launch, so that the check below can tell whether start-up
    // changed them.
    const int passes = CountStoredPasses();
    const int gold = Prefs::GetInt(PrefsDef::GOLD);
    // Spent cannot take part in the match, as the save does not hold it; the standing found
    // supplies it for the sum below.
    const auto found = std::ranges::find_if(
        possible, [&](const Standing& standing) { return standing.passes == passes && standing.gold == gold; });
    if (found == possible.end())
        throw DriveError("the save has {} passes and {} coins; the game had {} and {}", passes, gold,
                         possible.front().passes, possible.front().gold);

    player.Launch();
    player.RequireNoErrors();
    const CharModel& character = CharModel::inst();
    if (LobbyModel::inst().FetchPassCount() != passes || character.gold() != gold)
        throw DriveError("start-up changed the passes or the coins");
    int earned = 0;
    // The current level has not paid yet. At level 3, with rewards of 50 and 80 and with 30 coins
    // spent, the save must hold 100,000 + 130 - 30 = 100,100.
    for (int level = 1; level < character.level(); ++level)
        earned += character.GetLevelData(level)->rewardCoin;
    if (gold != FIRST_COINS + earned - found->spent)
        throw DriveError("level {} has earned {} coins, but the save accounts for {}", character.level(), earned,
                         gold + found->spent - FIRST_COINS);
    return *found;
}

// Gives whether the kill came while a change was being saved.
bool LiveAndDie(const fs::path& save, Standing& standing, uint64_t seed) {
    const Outcome life = RunIsolated([&](const Report& report) { const Life played(save, standing, seed, report); });
    if (life.failure != KILLED)
        throw DriveError("before the kill: {}", life.failure);
    // If a life starts at A and reports B, SAVED and C, the list goes from A to A and B, then to B
    // alone, then to B and C. The kill came while C was being saved, so the files may hold either.
    std::vector<Standing> possible{standing};
    for (const std::string& line : life.lines) {
        if (line == SAVED)
            possible = {possible.back()};
        else
            possible.push_back(Standing::Parse(line));
    }
    // A copy, so that the next life too starts on the files as the kill left them.
    const ScratchFolder copy;
    fs::copy(save, copy.path(), fs::copy_options::recursive);
    const Outcome relaunch =
        RunIsolated([&](const Report& report) { report(Inspect(copy.path(), possible).ToText()); });
    if (!relaunch.failure.empty())
        throw DriveError("after the kill: {}", relaunch.failure);
    // The next life must count on from what the files hold, which may be the older candidate.
    standing = Standing::Parse(relaunch.lines.at(0));
    return possible.size() > 1;
}

// Reports for each kill whether it came while saving, and the passes reached.
void KillOnOneSave(int times, uint64_t seed, const Report& report) {
    const ScratchFolder save;
    if (const Result<> opened = Prefs::Open(save.path()); !opened)
        throw DriveError("{}", opened.error());
    // Has to equal the gold of a default Standing, from which the first life is judged.
    Prefs::SetInt(PrefsDef::GOLD, FIRST_COINS);
    Prefs::Close();
    Random random(seed);
    Standing standing;
    for (int kill = 0; kill < times; ++kill) {
        const bool whileSaving = LiveAndDie(save.path(), standing, random.Next());
        report(fmt::format("{} {}", whileSaving ? "saving" : "playing", standing.passes));
    }
}

} // namespace

bool RunKill(uint64_t seed, int times, const RunOptions& run) {
    Random random(seed);
    std::vector<Job> jobs;
    // 50 kills become jobs of 20, 20 and 10. The seeds are drawn here, so they do not depend on
    // the order in which the jobs run.
    for (int left = times; left > 0; left -= KILLS_PER_SAVE)
        jobs.push_back(std::bind_front(KillOnOneSave, std::min(left, KILLS_PER_SAVE), random.Next()));
    size_t kills = 0;
    int faults = 0;
    RunIsolated(jobs, run.jobs, [&](size_t job, const Outcome& outcome) {
        // Each line stands for a kill whose save passed inspection. The first failure ends the
        // job, so a save adds at most one fault.
        kills += outcome.lines.size();
        fmt::print("save {}: {} kills, {} of them while saving, {} stages passed\n", job + 1, outcome.lines.size(),
                   std::ranges::count_if(outcome.lines, [](const auto& line) { return line.starts_with("saving"); }),
                   outcome.lines.empty() ? "0" : Words(outcome.lines.back()).back());
        if (!outcome.failure.empty()) {
            fmt::print("  {}\n", outcome.failure);
            ++faults;
        }
    });
    fmt::print("{} kills, {} faults\n", kills, faults);
    return faults == 0;
}

} // namespace mirvel::drive
