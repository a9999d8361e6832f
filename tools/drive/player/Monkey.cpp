/*
 * Plays at random with taps, strokes, keys, waits, wheel turns and pauses, all drawn from one
 * seeded generator. Act and TouchBoard make a single move, while FindWayOut tries the back key and
 * then the controls until ScreenName gives something new. Controls lists its candidates as
 * callbacks, so the slow test of where an element can be touched runs only for those that are
 * tried. A seed repeats its run as long as the app behaves the same.
 */
#include "tools/drive/player/Monkey.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

constexpr float LONGEST_ANIMATION_SECONDS = 12;
constexpr int ROUNDS_OF_ALL_CONTROLS = 3;

// Gives where a finger would reach a control, if anywhere. Finding that out is slow, so it is put off.
using Control = std::function<std::optional<Vec2>()>;

// Everything that answers a click.
std::vector<Control> Controls() {
    std::vector<Control> controls;
    // Elements are held weakly, since a tap on an earlier control may destroy one before its turn.
    // It then gives no point and is passed over.
    VisitShown(UIRoot::inst(), [&](Element& element) {
        if (!element.onClick.empty())
            controls.push_back(
                [control = Weak<Element>(&element)] { return control ? Player::Reach(*control) : std::nullopt; });
    });
    // Scene buttons have their point worked out now, while listing, so the callback holds no
    // object.
    for (const SceneObject* root : SceneObject::Roots()) {
        for (const widgets::Button* button : root->GetAllInChildren<widgets::Button>()) {
            if (button->object().activeInHierarchy())
                controls.push_back([point = CenterOf(button->object())] { return point; });
        }
    }
    return controls;
}

} // namespace

void Monkey::Act() {
    // The bounds are cumulative: 30 to 49 taps anywhere, 50 to 79 scribbles, and 99 pauses and
    // resumes with no frame in between.
    const int die = _random.Range(0, 100);
    if (die < 30) {
        TapControl();
    } else if (die < 50) {
        _player.Tap(Anywhere());
    } else if (die < 80) {
        Scribble();
    } else if (die < 93) {
        _player.Wait(_random.Range(0.0f, _random.Chance(0.1f) ? 3.0f : 0.4f));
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

void Monkey::TouchBoard() {
    if (_random.Chance(0.5f))
        _player.Tap(OnTheBoard());
    else
        Scribble();
}

bool Monkey::FindWayOut() {
    // The starting screen is captured once, so every wait compares with it, and a wait ends at the
    // first frame that differs.
    const auto left = [this, screen = ScreenName()](float seconds) {
        for (int frames = RoundToInt(seconds / Engine::FRAME_SECONDS); frames > 0 && ScreenName() == screen; --frames)
            _player.Step();
        return ScreenName() != screen;
    };
    _player.PressKey(Key::Escape);
    if (left(LONGEST_ANIMATION_SECONDS))
        return true;
    for (int round = 0; round < ROUNDS_OF_ALL_CONTROLS; ++round) {
        // Listed anew each round, since the taps may have brought up other controls without
        // changing the screen's name.
        for (const Control& control : Controls()) {
            const std::optional<Vec2> point = control();
            if (!point)
                continue;
            _player.Tap(*point);
            if (left(1))
                return true;
        }
    }
    return left(LONGEST_ANIMATION_SECONDS);
}

std::string Monkey::ScreenName() {
    std::vector<std::string> scenes = Scenes::buildOrder();
    std::erase_if(scenes, [](const std::string& scene) { return !Scenes::IsLoaded(scene); });
    // The layer at the middle of the screen tells apart states that have the same windows and
    // scenes.
    const Layer* layer = Layer::At(Screen::SIZE / 2.0f);
    return fmt::format("{} in {} (layer {})", fmt::join(ShowingWindows(), "+"), fmt::join(scenes, "+"),
                       layer ? layer->order() : 0);
}

Vec2 Monkey::Anywhere() {
    return {_random.Range(0.0f, Screen::SIZE.x), _random.Range(0.0f, Screen::SIZE.y)};
}

Vec2 Monkey::OnTheBoard() {
    return {_random.Range(30.0f, 610.0f), _random.Range(200.0f, 950.0f)};
}

void Monkey::TapControl() {
    std::vector<Control> controls = Controls();
    // Shuffled so that the first control within reach is a random one. If none is, the tap goes
    // anywhere.
    _random.Shuffle(controls);
    for (const Control& control : controls) {
        if (const std::optional<Vec2> point = control())
            return _player.Tap(*point);
    }
    _player.Tap(Anywhere());
}

// Now and then the back key comes in the middle of the stroke.
void Monkey::Scribble() {
    _player.Press(OnTheBoard());
    for (int legs = _random.Range(1, 4); legs > 0; --legs)
        _player.SlideTo(OnTheBoard(), _random.Range(30.0f, 200.0f));
    if (_random.Chance(0.01f))
        _player.PressKey(Key::Escape);
    _player.Release();
}

} // namespace mirvel::drive
