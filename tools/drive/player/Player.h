#pragma once

#include <filesystem>

#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/system/Clock.h"
#include "framework/game/GameName.h"
#include "tools/drive/player/DriveError.h"
#include "tools/drive/player/Finder.h"
#include "tools/drive/player/Witness.h"

namespace mirvel::drive {

// How far Launch takes the app.
enum class Start {
    Home,    // Past the gate and the front page to the lobby, with today's login reward taken as claimed.
    Rewards, // The same, with that reward still due.
    Raw,     // Nowhere: the first frame of whatever this save starts with.
};

// Runs the real app without a window, on a virtual clock, and plays it with a finger and keys.
// The app's single instances allow one Player per process. Whatever fails throws DriveError.
// Positions are screen units with y down.
class Player {
public:
    static constexpr float PATIENCE_SECONDS = 15;
    static constexpr DateTime FIRST_DAY{2025, 3, 10, 12};
    // The front page's way into the puzzle collection.
    static constexpr const char* COLLECTION_ENTRY = "FrontPage/Page/Puzzles";

    // Opens the save in the folder; the app starts with Launch.
    explicit Player(const std::filesystem::path& dataFolder);
    // An orderly quit.
    ~Player();

    void Launch(Start start = Start::Home);
    void LaunchScene(const std::string& scene);
    bool launched() const { return _launched; }
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    // From now on the app finds this text in place of the shipped file.
    void HideResource(const std::string& file, std::string_view text);

    // The two jumps: into a stage, whatever is locked, and a save that has passed a mode's first stages.
    void Join(GameName game, GameMode mode, int stage);
    void Pass(GameName game, GameMode mode, int stages);

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = PATIENCE_SECONDS);
    void WaitForWindow(WindowId window);

    // Each takes a frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    // Moves the finger in a straight line, by no more than `stride` a frame.
    void SlideTo(Vec2 position, float stride = DEFAULT_STRIDE);
    void Drag(const std::vector<Vec2>& points, float stride = DEFAULT_STRIDE);
    void Tap(Vec2 position);
    // Scrolls it into view and waits until a finger would reach it.
    void Tap(Element& element);
    void Tap(std::string_view path);
    void Wheel(Vec2 position, float notches);
    // A right click, which pins or lifts an extra finger.
    void Pin(Vec2 position);
    void PressKey(Key key);
    void Type(std::string_view text);

    template <class T = Element>
    T& Get(std::string_view path) const {
        T* found = dynamic_cast<T*>(FindElement(path));
        return found ? *found : throw DriveError("there is no {} of the kind needed", path);
    }
    Vec2 Locate(std::string_view path) const;
    // A point at which a finger would hit the element or something inside it.
    static std::optional<Vec2> Reach(const Element& element);
    // The same for the widget of a scene object, which must be active, and interactable if it is a button.
    static std::optional<Vec2> Reach(const SceneObject& object);

    // Paints the screen, small and for nobody, so that the drawing code runs too.
    void Look();
    void Screenshot(const std::filesystem::path& file) const;
    // Throws if the app has logged an error that nobody asked about, and forgets it.
    void RequireNoErrors();

    Witness witness;

private:
    static constexpr float DEFAULT_STRIDE = 30;

    void ScrollIntoView(const Element& element);

    std::filesystem::path _dataFolder;
    std::unique_ptr<Renderer> _eye;
    bool _hidesResources = false;
    Vec2 _finger{};
    bool _launched = false;
};

} // namespace mirvel::drive
