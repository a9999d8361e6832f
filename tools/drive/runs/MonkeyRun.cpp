/*
 * Plays the whole app with random input, one isolated process per seed, and sums up the steps, the
 * faults and the games reached. In each process a Keeper wraps a Monkey: it takes it to the games
 * and riddles in turn, lets it act, and checks that no screen holds it for good. Play turns what
 * happens into lines of text, which Tally reads back once the process has ended. The prefixes of
 * those lines are therefore shared between the two and must not begin a fault line.
 */
#include "engine/core/Format.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Scenes.h"
#include "lobby/flow/GotoManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/PlayWindow.h"
#include "progression/model/CharModel.h"
#include "teaser/TeaserScenes.h"
#include "teaser/riddles/Riddles.h"
#include "tools/drive/pilots/TeaserPilot.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/player/Monkey.h"
#include "tools/drive/runs/Runs.h"

namespace mirvel::drive {
namespace {

constexpr int STEPS_BETWEEN_JUMPS = 200;
constexpr int STEPS_BETWEEN_LOOKS = 40;
constexpr int STEPS_BETWEEN_REPORTS = 100;
// After this many steps on one screen the monkey tries every way out in turn.
constexpr int STEPS_UNTIL_SUSPICIOUS = 150;
constexpr unsigned HANG_SECONDS = 120;
constexpr int MOST_FAULTS = 10;
constexpr int POCKET_MONEY = 300;
constexpr std::string_view PROGRESS = "step ";
constexpr std::string_view REACHED = "reached ";

bool IsPlayWindowInFront() {
    // The cast gives null for a window of another kind, so only a play window as the last of those
    // showing counts.
    return !ShowingWindows().empty() && dynamic_cast<PlayWindow*>(WindowManager::GetWindow(ShowingWindows().back()));
}

bool IsTeaserOpen() {
    return Scenes::IsLoaded(teaser::TeaserScenes::MENU) || Scenes::IsLoaded(teaser::TeaserScenes::GAME_PLAY);
}

// A board drawn in the scene behind the windows takes its touches by polling, so no layer claims its middle.
bool IsCollectionInFront() {
    const Layer* layer = Layer::At(Screen::SIZE / 2.0f);
    // If a layer claims the centre, its order decides. If none does, it may be a polled board,
    // which is accepted only with a play window in front and the teaser closed.
    const bool isToolkitInFront =
        layer ? layer->order() == Layer::TOOLKIT_ORDER : !IsTeaserOpen() && IsPlayWindowInFront();
    return isToolkitInFront && !ShowingWindows().empty() && ShowingWindows().back() != WindowId::PRELOAD;
}

// The game that a touch would now go to; empty for none.
std::string GameInFront() {
    // A board drawn by a camera under the windows, as the folding blocks are, takes no touch at the centre itself.
    const bool boardUnderWindows = !Layer::At(Screen::SIZE / 2.0f) && !ShowingWindows().empty();
    // With a window showing and no layer at the centre, the play window decides. Otherwise, when
    // the collection is not in front, only the teaser's play scene can take the touch.
    if (!IsCollectionInFront() && !boardUnderWindows)
        return Scenes::IsLoaded(teaser::TeaserScenes::GAME_PLAY) ? "TEASER" : "";
    return IsPlayWindowInFront() ? std::string(EnumName(GameSltInfo::name)) : "";
}

// Leads a monkey through the whole app: chance alone would take days to earn its way into the later games and
// riddles, and never win a stage.
class Keeper {
public:
    // The monkey's seed is drawn from _random, so _random must be declared before _monkey.
    // Changing the order of the draws changes what a seed plays.
    Keeper(Player& player, uint64_t seed) : _player(player), _random(seed), _monkey(player, _random.Next()) {}

    void Step(int number) {
        // A jump that is due waits until the collection is in front. Due at 200 but possible only
        // at 230, it happens at 230 and the next is due at 430.
        if (number >= _nextJump && IsCollectionInFront()) {
            // Set before Jump, so that a jump that throws is not tried again on the very next
            // step.
            _nextJump = number + STEPS_BETWEEN_JUMPS;
            Jump();
        }
        _monkey.Act();
        if (number % STEPS_BETWEEN_LOOKS == 0)
            _player.Look();
        const std::string screen = Monkey::ScreenName();
        _stepsHere = std::exchange(_screen, screen) == screen ? _stepsHere + 1 : 0;
        // Equality makes this one search per stay, so a screen without a way out costs one fault
        // and not one per step.
        if (_stepsHere == STEPS_UNTIL_SUSPICIOUS && !_monkey.FindWayOut())
            throw DriveError("no input leaves {}", screen);
    }

private:
    void Jump() {
        // One turn more than there are games, the last being the riddles: with 10 games, turns 0
        // to 9 are games and 10 is a riddle.
        const size_t turn = _jumps++ % (Pilot::Registry().size() + 1);
        if (turn == Pilot::Registry().size())
            return JumpToRiddle();
        const GameName game = std::next(Pilot::Registry().begin(), static_cast<ptrdiff_t>(turn))->first;
        const std::vector<int> counts = StageCounts(game);
        const int mode = _random.Chance(0.5f) ? 0 : _random.Range(0, static_cast<int>(counts.size()));
        CharModel::inst().AddGold(POCKET_MONEY);
        _player.Join(game, static_cast<GameMode>(mode), 1 + _random.Range(0, _random.Chance(0.3f) ? 2 : counts[mode]));
        if (_random.Chance(0.3f) && ShowingWindows().size() == 1)
            WinStage(_player, Way::Answer);
    }

    void JumpToRiddle() {
        GotoManager::GotoLobby();
        TeaserPilot::Open(_player, 1 + _random.Range(0, teaser::Riddles::count()));
    }

    Player& _player;
    Random _random;
    Monkey _monkey;
    std::string _screen;
    int _stepsHere = 0;
    int _nextJump = STEPS_BETWEEN_JUMPS;
    size_t _jumps = _random.Next() % 64;
};

void Play(uint64_t seed, int steps, const RunOptions& run, const Report& report) {
    const ScratchFolder save;
    Player player(save.path());
    Random::inst() = Random(seed);
    player.Launch(Start::Rewards);
    Keeper keeper(player, seed);
    // The empty name is there from the start, so a moment with no game in front is not reported as
    // one reached.
    std::set<std::string> reached{""};
    for (int step = 0, faults = 0; step < steps && faults < MOST_FAULTS; ++step) {
        // Renewed at each step, so the limit applies to a single step and not to the whole run.
        ExpectProgressWithin(HANG_SECONDS);
        player.witness.Forget();
        try {
            Watched(player, fmt::format("monkey-{}-{}", seed, step), run, [&] { keeper.Step(step); });
        } catch (const DriveError& fault) {
            report(fmt::format("at step {}, {} {}: {}", step, GameSltInfo::name, GameSltInfo::key(), fault.what()));
            ++faults;
        }
        // insert tells whether the name is new, so each game is reported once per seed, however
        // often it comes to the front.
        if (const auto [game, isNew] = reached.insert(GameInFront()); isNew)
            report(fmt::format("{}{}", REACHED, *game));
        if ((step + 1) % STEPS_BETWEEN_REPORTS == 0 || step + 1 == steps)
            report(fmt::format("{}{}", PROGRESS, step + 1));
    }
}

struct Tally {
    int steps = 0;
    int faults = 0;
    std::set<std::string> reached;

    void Add(uint64_t seed, const Outcome& outcome) {
        // Each progress line replaces the one before, so steps taken after the last of them are
        // not in the sum. A process that dies at step 270 counts as 200.
        int done = 0;
        int games = 0;
        for (const std::string& line : outcome.lines) {
            if (line.starts_with(PROGRESS)) {
                done = *ParseInt(line.substr(PROGRESS.size()));
            } else if (line.starts_with(REACHED)) {
                // The set joins the games of all seeds, while the local count is for this seed
                // alone.
                reached.insert(line.substr(REACHED.size()));
                ++games;
            } else {
                fmt::print("seed {} {}\n", seed, line);
                ++faults;
            }
        }
        steps += done;
        // A process that ended badly is one more fault, on top of those it reported itself.
        faults += !outcome.failure.empty();
        fmt::print("seed {}: {} steps in {} games{}{}\n", seed, done, games, outcome.failure.empty() ? "" : ", then ",
                   outcome.failure);
        // Pushes the line out at once, so that the result of a finished seed can be seen while
        // others still run.
        std::fflush(stdout);
    }
};

} // namespace

bool RunMonkey(const MonkeyOptions& monkey, const RunOptions& run) {
    std::vector<Job> jobs;
    for (int index = 0; index < monkey.seeds; ++index)
        jobs.push_back(std::bind_front(Play, monkey.seed + index, monkey.steps, run));
    Tally tally;
    RunIsolated(jobs, run.jobs, [&](size_t job, const Outcome& outcome) { tally.Add(monkey.seed + job, outcome); });
    // The one added to the registry is the teaser, which is reported under a name of its own.
    fmt::print("reached {} of {} games: {}\n", tally.reached.size(), Pilot::Registry().size() + 1,
               fmt::join(tally.reached, " "));
    fmt::print("{} steps, {} faults\n", tally.steps, tally.faults);
    return tally.faults == 0;
}

} // namespace mirvel::drive
