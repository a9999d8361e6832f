/*
 * Drives the app with random input for a given number of steps and collects the faults that turn
 * up. RunMonkey starts one isolated process, in which a Monkey acts once per step, jumps to
 * another game at intervals and watches whether the screen still changes. Faults and progress
 * leave the process as lines of text, told apart by their prefix, and are counted outside it. A
 * thrown fault is reported and the run goes on, while the death of the process ends it.
 */
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "lobby/model/GameSltInfo.h"
#include "progression/model/CharModel.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

constexpr int STEPS_BETWEEN_JUMPS = 250;
constexpr int STEPS_BETWEEN_PICTURES = 20;
constexpr int STEPS_BETWEEN_REPORTS = 100;
// After this many steps on one screen the monkey tries every way out in turn.
constexpr int STEPS_UNTIL_SUSPICIOUS = 200;
constexpr float LONGEST_ANIMATION_SECONDS = 12;
constexpr int POCKET_MONEY = 300;
constexpr std::string_view PROGRESS = "step ";

// Which windows and scenes are up.
std::string ScreenName() {
    std::vector<std::string> scenes = Scenes::buildOrder();
    std::erase_if(scenes, [](const std::string& scene) { return !Scenes::IsLoaded(scene); });
    // The layer at the centre is part of the name, so a change of what lies on top counts as a new
    // screen even if the windows and scenes stay the same.
    const Layer* layer = Layer::At(Screen::SIZE / 2.0f);
    return fmt::format("{} in {} (layer {})", fmt::join(ShowingWindows(), "+"), fmt::join(scenes, "+"),
                       layer ? layer->order() : 0);
}

// A point on everything that answers a click.
std::vector<Vec2> Controls() {
    std::vector<Vec2> points;
    VisitShown(UIRoot::inst(), [&](const Element& element) {
        // Elements for which Reach finds no point are left out, so the list holds only places
        // where a tap can land.
        if (const auto point = element.onClick.empty() ? std::nullopt : Player::Reach(element))
            points.push_back(*point);
    });
    for (const SceneObject* root : SceneObject::Roots()) {
        for (const widgets::Button* button : root->GetAllInChildren<widgets::Button>()) {
            if (button->object().activeInHierarchy())
                points.push_back(CenterOf(button->object()));
        }
    }
    return points;
}

class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : _player(player), _random(seed) {}

    void Step(int number) {
        // The first jump is due at step 249, then at 499. If Jump finds the app not ready, that
        // turn is dropped until the next multiple.
        if (number % STEPS_BETWEEN_JUMPS == STEPS_BETWEEN_JUMPS - 1)
            Jump();
        Act();
        if (number % STEPS_BETWEEN_PICTURES == 0)
            _renderer.Render();
        const std::string screen = ScreenName();
        // exchange stores the new name and gives the old one. This must come before FindWayOut,
        // which compares with _screen to see whether the screen was left.
        _stepsHere = std::exchange(_screen, screen) == screen ? _stepsHere + 1 : 0;
        // Tested for equality, so the search runs once per stay: the count goes on to 201 and a
        // screen that holds the monkey is reported a single time.
        if (_stepsHere == STEPS_UNTIL_SUSPICIOUS && !FindWayOut())
            throw DriveError("no input leaves {}", screen);
    }

private:
    Vec2 Anywhere() { return {_random.Range(0.0f, Screen::SIZE.x), _random.Range(0.0f, Screen::SIZE.y)}; }
    Vec2 OnTheBoard() { return {_random.Range(30.0f, 610.0f), _random.Range(200.0f, 950.0f)}; }

    void Act() {
        // Out of 100 draws, about 30 tap a control, 20 tap anywhere, 30 scribble, 13 wait, 2 turn
        // the wheel, 4 press a key and 1 pauses and resumes.
        const int die = _random.Range(0, 100);
        if (die < 30) {
            const std::vector<Vec2> controls = Controls();
            _player.Tap(controls.empty() ? Anywhere() : _random.Pick(controls));
        } else if (die < 50) {
            _player.Tap(Anywhere());
        } else if (die < 80) {
            Scribble();
        } else if (die < 93) {
            _player.Wait(_random.Range(0.0f, _random.Chance(0.2f) ? 3.0f : 0.4f));
        } else if (die < 95) {
            _player.Wheel(Anywhere(), _random.Range(-3.0f, 3.0f));
        } else if (die < 99) {
            const std::vector<Key> keys = EnumValues<Key>();
            _player.PressKey(_random.Chance(0.3f) ? Key::Escape : _random.Pick(keys));
        } else {
            Engine::SetPaused(true);
            Engine::SetPaused(false);
        }
    }

    // Now and then the back key comes in the middle of the stroke.
    void Scribble() {
        _player.Press(OnTheBoard());
        for (int legs = _random.Range(1, 4); legs > 0; --legs)
            _player.SlideTo(OnTheBoard(), _random.Range(30.0f, 200.0f));
        if (_random.Chance(0.01f))
            _player.PressKey(Key::Escape);
        _player.Release();
    }

    // Chance alone would take days to earn its way into the later games, and never win a stage.
    void Jump() {
        // Joining a game needs the toolkit in front at the centre of the screen and the preload
        // window gone. Returning here leaves _jumps alone, so the skipped game comes up at the
        // next jump.
        if (!UIRoot::inst().IsShown() || ShowingWindows().empty() || Layer::At(Screen::SIZE / 2.0f) == nullptr ||
            Layer::At(Screen::SIZE / 2.0f)->order() != Layer::TOOLKIT_ORDER ||
            ShowingWindows().back() == WindowId::PRELOAD)
            return;
        // Takes the games in turn, so none waits on chance: with 10 games, a count of 63 gives the
        // game at index 3, and the next jump the one at index 4.
        const auto game = std::next(Pilot::Registry().begin(), _jumps++ % Pilot::Registry().size())->first;
        const std::vector<int> counts = StageCounts(game);
        const int mode = _random.Chance(0.5f) ? 0 : _random.Range(0, static_cast<int>(counts.size()));
        CharModel::inst().AddGold(POCKET_MONEY);
        _player.Join(game, static_cast<GameMode>(mode), 1 + _random.Range(0, _random.Chance(0.3f) ? 2 : counts[mode]));
        // A second window would lie over the stage, so it is won only when a single one shows.
        if (_random.Chance(0.3f) && ShowingWindows().size() == 1)
            WinStage(_player, Way::Answer);
    }

    bool FindWayOut() {
        // Steps the app frame by frame until the name differs from _screen or the time is up, and
        // gives whether it was left.
        const auto left = [this](float seconds) {
            for (int frames = RoundToInt(seconds / Engine::FRAME_SECONDS); frames > 0 && ScreenName() == _screen;
                 --frames)
                _player.Step();
            return ScreenName() != _screen;
        };
        if (left(LONGEST_ANIMATION_SECONDS))
            return true;
        _player.PressKey(Key::Escape);
        for (int round = 0; round < 3; ++round) {
            // The points are gathered anew each round, as a tap may bring up other controls. Each
            // tap is preceded by a second of waiting, which gives the one before it time to act;
            // the wait after the loops covers the last.
            for (const Vec2 control : Controls()) {
                if (left(1))
                    return true;
                _player.Tap(control);
            }
        }
        return left(LONGEST_ANIMATION_SECONDS);
    }

    Player& _player;
    Random _random;
    Renderer _renderer{IVec2(Screen::SIZE / 2.0f)};
    std::string _screen;
    int _stepsHere = 0;
    // Drawn from _random, so it must be declared after it. Different seeds thus begin with
    // different games.
    size_t _jumps = _random.Next() % 64;
};

} // namespace

bool RunMonkey(uint64_t seed, int steps, const RunOptions& run) {
    const Outcome outcome = RunIsolated([&](const Report& report) {
        const ScratchFolder save;
        Player player(save.path());
        // The app's shared generator is seeded before Launch, so that its own draws follow from
        // the seed too.
        Random::inst() = Random(seed);
        player.Launch(Start::Rewards);
        Monkey monkey(player, seed);
        for (int step = 0; step < steps; ++step) {
            try {
                Watched(player, fmt::format("monkey-{}-{}", seed, step), run, [&] { monkey.Step(step); });
            } catch (const DriveError& fault) {
                report(fmt::format("at step {}, {} {}: {}", step, GameSltInfo::name, GameSltInfo::key(), fault.what()));
            }
            // With 250 steps the reports come after 100, 200 and 250. If the process dies at step
            // 170, the last one says 100, and that is the number printed with the failure.
            if ((step + 1) % STEPS_BETWEEN_REPORTS == 0 || step + 1 == steps)
                report(fmt::format("{}{}", PROGRESS, step + 1));
        }
    });
    std::string done = "0";
    int faults = 0;
    for (const std::string& line : outcome.lines) {
        if (line.starts_with(PROGRESS)) {
            done = line.substr(PROGRESS.size());
        } else {
            fmt::print("{}\n", line);
            ++faults;
        }
    }
    if (!outcome.failure.empty()) {
        fmt::print("after step {}: {}\n", done, outcome.failure);
        ++faults;
    }
    fmt::print("{} steps, {} faults\n", done, faults);
    return faults == 0;
}

} // namespace mirvel::drive
