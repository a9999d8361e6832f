/*
 * Drives the app as a user would: an input method posts its event and then steps the engine, so
 * the app sees it before the method returns. Press, MoveTo and Release are the base of SlideTo,
 * Drag and Tap, and _finger carries the last position from one to the next. A tap by path first
 * waits for its target, and a toolkit element is also scrolled into view and tested for a point
 * that takes touches. Join and Pass skip the finger and write to the models directly.
 */
#include "tools/drive/player/Player.h"

#include <fstream>

#include "app/App.h"
#include "engine/core/Random.h"
#include "engine/input/Touches.h"
#include "engine/loop/BackgroundWork.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetCanvas.h"
#include "framework/editing/EditorFiles.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "platform/gate/JPrivacyPolicy.h"
#include "progression/model/CharModel.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

constexpr float SCROLL_SETTLE_SECONDS = 0.35f;
constexpr float LOOK_SCALE = 0.25f;
constexpr int MAX_WHEEL_TURNS = 200;
// Shares of a box at which to try a tap, the likeliest first.
constexpr std::array TAP_SHARES{0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

} // namespace

Player::Player(const std::filesystem::path& dataFolder) : _dataFolder(dataFolder) {
    // A fixed day, language and random seed make runs repeatable. They are set before the app
    // starts.
    Clock::Fix(FIRST_DAY);
    Device::FixLanguage(SystemLanguage::English);
    Random::inst() = Random(1);
    EditorFiles::root = dataFolder;
    if (const Result<> opened = Prefs::Open(dataFolder); !opened)
        throw DriveError("{}", opened.error());
}

Player::~Player() {
    // The prefs stay open until the engine is down, so that a save during shutdown still finds
    // them.
    Engine::Shutdown();
    Prefs::Close();
}

void Player::Launch(Start start) {
    // Stored before the app starts, so that start-up already finds the consent. Raw leaves it out
    // and returns after the first frame.
    if (start != Start::Raw)
        Prefs::SetString(JPrivacyPolicy::CONSENT_KEY, JPrivacyPolicy::AGREED);
    LaunchScene("");
    if (start == Start::Raw)
        return;
    WaitUntil([] { return WindowManager::IsOpened(WindowId::LOBBY) && !WindowManager::IsOpened(WindowId::PRELOAD); },
              "the lobby");
    if (start == Start::Home)
        CharModel::inst().UpdateLastRewardTime(Clock::Now().DayOfYear(), false);
    if (FindObject(COLLECTION_ENTRY))
        Tap(COLLECTION_ENTRY);
}

void Player::LaunchScene(const std::string& scene) {
    // Set even if the start then fails, so a second try on the same player throws as well.
    if (std::exchange(_launched, true))
        throw DriveError("the app is already running");
    App::Register();
    if (const Result<> started = App::Start(scene); !started)
        throw DriveError("{}", started.error());
    Step();
}

void Player::HideResource(const std::string& file, std::string_view text) {
    const std::filesystem::path overlay = _dataFolder / "resources";
    std::filesystem::create_directories((overlay / file).parent_path());
    // Not WriteFile, which waits for the disk.
    std::filesystem::remove(overlay / file);
    // Flushed inside the test, as a write error may show only once the buffer goes out.
    if (!(std::ofstream(overlay / file) << text << std::flush))
        throw DriveError("cannot write {}", (overlay / file).string());
    if (!std::exchange(_hidesResources, true))
        Resources::AddOverlay(overlay);
}

void Player::Join(GameName game, GameMode mode, int stage) {
    LobbyModel& lobby = LobbyModel::inst();
    // Unlocks the game and sets the unlock count to the mode's stageNum before joining, so that a
    // locked stage does not stand in the way.
    lobby.SaveUnlockState(game, UnlockState::UNLOCK);
    lobby.SaveUnlockCount(game, mode, lobby.GetLevelInfo(mode, game).stageNum);
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage, mode, game);
    Step();
}

void Player::Pass(GameName game, GameMode mode, int stages) {
    for (int stage = 1; stage <= stages; ++stage)
        StageModel::inst().UpdateRecord(game, LevelOf(mode), stage, 0);
    LobbyModel::inst().SavePassStageNum(game, mode, stages, false);
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Background work is finished before each frame, so that what a frame sees does not depend
        // on how fast other threads ran.
        BackgroundWork::WaitUntilIdle();
        Engine::Step();
    }
}

void Player::Wait(float seconds) {
    Step(RoundToInt(seconds / Engine::FRAME_SECONDS));
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before the first step and again after the last: a budget of 3 frames
    // gives up to four tests, and a condition that already holds costs no frame.
    for (int frames = RoundToInt(seconds / Engine::FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0) {
            // An error in the log says more than the timeout, so it is thrown in its place.
            RequireNoErrors();
            throw DriveError("waited {} s in vain for {} (showing: {})", seconds, what,
                             fmt::join(ShowingWindows(), ", "));
        }
        Step();
    }
}

void Player::WaitForWindow(WindowId window) {
    WaitUntil([window] { return WindowManager::IsOpened(window); }, EnumName(window));
}

void Player::Press(Vec2 position) {
    Input::Post({PointerEvent::Kind::Press, _finger = position});
    Step();
}

void Player::MoveTo(Vec2 position) {
    Input::Post({PointerEvent::Kind::Move, _finger = position});
    Step();
}

void Player::Release() {
    Input::Post({PointerEvent::Kind::Release, _finger});
    Step();
}

void Player::SlideTo(Vec2 position, float stride) {
    const Vec2 from = _finger;
    // Rounded up so that no move is longer than the stride: 100 units at stride 30 make 4 moves of
    // 25. One move is made even if the finger is already there.
    const float steps = std::max(1.0f, std::ceil(glm::distance(from, position) / stride));
    for (float step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, position, step / steps));
}

void Player::Drag(const std::vector<Vec2>& points, float stride) {
    // Needs at least one point. A single one makes a tap.
    Press(points.front());
    for (const Vec2 point : points | std::views::drop(1))
        SlideTo(point, stride);
    Release();
}

void Player::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Player::Tap(Element& element) {
    // The wait runs frames in which the element may go away, so it is held weakly, and its path is
    // taken beforehand for the messages.
    const Weak<Element> target = &element;
    const std::string path = PathOf(element);
    ScrollIntoView(element);
    WaitUntil([&] { return !target || Reach(*target); }, path + " to take touches");
    if (!target)
        throw DriveError("{} went away before it took touches", path);
    Tap(*Reach(*target));
}

void Player::Tap(std::string_view path) {
    if (IsToolkitPath(path)) {
        WaitUntil([path] { return FindElement(path) != nullptr; }, path);
        return Tap(Get(path));
    }
    // A scene object only has to be active. The tap goes to its middle, without the Reach test
    // that elements get.
    WaitUntil([path] { return FindObject(path) && FindObject(path)->activeInHierarchy(); }, path);
    Tap(Locate(path));
}

void Player::Wheel(Vec2 position, float notches) {
    Input::Post({PointerEvent::Kind::Wheel, _finger = position, notches});
    Step();
}

void Player::Pin(Vec2 position) {
    Touches::PostPin(position);
    Step();
}

void Player::PressKey(Key key) {
    Input::PostKey(key, true);
    Step();
    Input::PostKey(key, false);
    Step();
}

void Player::Type(std::string_view text) {
    Input::PostText(text);
    Step();
}

Vec2 Player::Locate(std::string_view path) const {
    if (IsToolkitPath(path))
        return CenterOf(Get(path));
    const SceneObject* object = FindObject(path);
    return object ? CenterOf(*object) : throw DriveError("there is no {}", path);
}

std::optional<Vec2> Player::Reach(const Element& element) {
    UIRoot& root = UIRoot::inst();
    // Tries up to 25 points, the middle row first, so an element that is partly covered can still
    // be tapped where it is free. A box of 200 by 80 is tried at (100, 40), then (50, 40), then
    // (150, 40).
    for (const float down : TAP_SHARES) {
        for (const float across : TAP_SHARES) {
            const Vec2 point = element.LocalToRoot(element.size() * Vec2(across, down));
            const Element* hit = root.box().Contains(point) ? root.HitTest(point) : nullptr;
            if (hit && hit->IsWithin(&element) && Layer::At(point)->order() == Layer::TOOLKIT_ORDER)
                return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Player::Reach(const SceneObject& object) {
    const auto* widget = object.Get<widgets::Widget>();
    const auto* button = dynamic_cast<const widgets::Button*>(widget);
    if (!widget || !object.activeInHierarchy() || (button && !button->interactable))
        return std::nullopt;
    const Vec2 point = widget->screenRect().center();
    const widgets::WidgetCanvas* canvas = widgets::WidgetCanvas::At(point);
    const widgets::Widget* hit = canvas ? canvas->HitTest(point) : nullptr;
    // A hit on a descendant counts too, such as a label on a button, so the parents are climbed in
    // search of the object. The test uses the widgets' y-up position, and only the result is
    // flipped.
    for (const SceneObject* within = hit ? &hit->object() : nullptr; within; within = within->parent()) {
        if (within == &object)
            return Screen::FlipY(point);
    }
    return std::nullopt;
}

void Player::ScrollIntoView(const Element& element) {
    const Weak<const Element> target = &element;
    for (Weak<Component> view = element.parent(); view && target; view = view->parent()) {
        for (int turn = 0; turn < MAX_WHEEL_TURNS && view->scrollPane() && view->scrollPane()->range() > 0; ++turn) {
            const Vec2 point = CenterOf(*target);
            const Rect bounds = view->RootBounds();
            if (bounds.Contains(point))
                break;
            // Turns by 1 when the element lies above or to the left of the view, and by -1
            // otherwise. The pause lets the pane come to rest before the next measurement.
            Wheel(bounds.center(), point.x < bounds.x || point.y < bounds.y ? 1 : -1);
            Wait(SCROLL_SETTLE_SECONDS);
        }
    }
}

void Player::Look() {
    if (!_eye)
        _eye = std::make_unique<Renderer>(IVec2(Screen::SIZE * LOOK_SCALE));
    _eye->Render();
}

void Player::Screenshot(const std::filesystem::path& file) const {
    // A bare file name has an empty parent path. Made absolute, it has the working directory.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (const Result<> written = CaptureScreen(file); !written)
        throw DriveError("{}", written.error());
}

void Player::RequireNoErrors() {
    // Copied before Take, so that the message can still list them.
    const std::vector<std::string> errors = witness.errors.all();
    witness.errors.Take("");
    if (!errors.empty())
        throw DriveError("the app logged: {}", fmt::join(errors, "\n  "));
}

} // namespace mirvel::drive
