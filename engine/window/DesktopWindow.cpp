/*
 * Opens one SDL window and runs the game loop in it. Each pass of Run takes the events in, steps
 * the engine by the time that went by, and lets Present copy what the renderer painted into the
 * window's surface. Mouse positions go from window units to screen units through the same fit that
 * centres the picture, so ToScreen and Present must agree on it. The count of still frames ties
 * the parts together: events and painting set it back to 0, and once it is full the loop dozes
 * between frames.
 */
#include "engine/window/DesktopWindow.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/graphics/Palette.h"
#include "engine/input/Input.h"
#include "engine/input/Touches.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/system/Device.h"
#include "engine/window/UrlLauncher.h"

namespace mirvel {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// Cast to the clock's own ticks, so that adding it to a time point keeps the type that std::max
// and sleep_until work with in Run.
constexpr auto FRAME_TIME = std::chrono::duration_cast<SteadyClock::duration>(Duration(Engine::FRAME_SECONDS));
constexpr float LONGEST_FRAME_SECONDS = 0.1f; // After a stall, play goes on from where it was.
constexpr int STILL_FRAMES_BEFORE_DOZE = 12;
constexpr int DOZE_MILLISECONDS = 80; // Less than the longest frame, so that no time is lost.
constexpr int PAUSED_POLL_MILLISECONDS = 100;
constexpr float DISPLAY_SHARE = 0.9f; // Of the display's free area, at first.
constexpr IVec2 SMALLEST_WINDOW{180, 320};

// Set by the constructor and cleared by the destructor; the static functions learn from it whether
// there is a window.
DesktopWindow* openWindow = nullptr;

std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> KEYS = {{SDLK_ESCAPE, Key::Escape},
                                                    {SDLK_AC_BACK, Key::Escape},
                                                    {SDLK_RETURN, Key::Return},
                                                    {SDLK_KP_ENTER, Key::Return},
                                                    {SDLK_BACKSPACE, Key::Backspace},
                                                    {SDLK_DELETE, Key::Delete},
                                                    {SDLK_SPACE, Key::Space},
                                                    {SDLK_TAB, Key::Tab},
                                                    {SDLK_LEFT, Key::Left},
                                                    {SDLK_RIGHT, Key::Right},
                                                    {SDLK_UP, Key::Up},
                                                    {SDLK_DOWN, Key::Down},
                                                    {SDLK_KP_MINUS, Key::KeypadMinus},
                                                    {SDLK_1, Key::Digit1},
                                                    {SDLK_2, Key::Digit2},
                                                    {SDLK_3, Key::Digit3},
                                                    {SDLK_4, Key::Digit4},
                                                    {SDLK_5, Key::Digit5},
                                                    {SDLK_s, Key::S}};
    // A key that is not in the table gives nothing, and PostKey then drops its event.
    const auto found = KEYS.find(code);
    return found == KEYS.end() ? std::nullopt : std::optional(found->second);
}

// Only erasing repeats while the key is held.
void PostKey(const SDL_KeyboardEvent& event) {
    // A release never counts as a repeat, so each key that went down also comes up.
    const auto key = KeyOf(event.keysym.sym);
    if (key && (!event.repeat || key == Key::Backspace))
        Input::PostKey(*key, event.state == SDL_PRESSED);
}

// The largest portrait picture that fits.
IVec2 FitScreen(Vec2 area) {
    // The smaller of the two ratios decides. In an area twice as wide as the screen but only as
    // high, they are 2 and 1, so the picture keeps the screen's size and the spare width becomes
    // margin.
    return glm::round(Screen::SIZE * std::min(area.x / Screen::WIDTH, area.y / Screen::HEIGHT));
}

IVec2 FirstWindowSize() {
    SDL_Rect area{};
    // Without the bounds of the first display, the window starts at the size of the screen units.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        return Screen::SIZE;
    return FitScreen(Vec2(area.w, area.h) * DISPLAY_SHARE);
}

// With no display at hand, SDL falls back to drivers that show nothing.
bool ShowsNothing(std::string_view driver) {
    // A driver named in the environment was asked for on purpose, so it is let through even when
    // it shows nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_DisplayMode DisplayModeOf(SDL_Window* window) {
    // Zeroed first, so that size and refresh rate read 0 when SDL cannot tell the mode.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

// The channel must lie between 0 and 1: 0.2 gives 51 and 1 gives 255, while more would not fit the
// byte.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(RoundToInt(channel * UINT8_MAX));
}

// Copies a region of the picture into the window, and gives the place it went to.
SDL_Rect CopyRegion(const Renderer& renderer, const Rect& region, SDL_Surface& window, IVec2 corner) {
    const IVec2 from = region.origin();
    const IVec2 size = region.size();
    const SDL_Rect target{corner.x + from.x, corner.y + from.y, size.x, size.y};
    // The step from row to row is that of the whole picture, not of the region. In a picture 180
    // wide it is 720 bytes, and a region at (10, 2) starts at pixel 2 * 180 + 10 = 370. With the
    // corner at (30, 0) it lands at (40, 2) in the window. Nothing is clipped here, so the region
    // must lie inside the picture and the picture inside the window.
    const int pitch = renderer.size().x * static_cast<int>(sizeof(uint32_t));
    SDL_ConvertPixels(
        size.x, size.y, SDL_PIXELFORMAT_RGB888, &renderer.pixels()[from.y * renderer.size().x + from.x], pitch,
        window.format->format,
        static_cast<uint8_t*>(window.pixels) + target.y * window.pitch + target.x * window.format->BytesPerPixel,
        window.pitch);
    return target;
}

} // namespace

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::Open(const std::string& title) {
    // The hints come before SDL_Init, since some of them are read while the video driver starts.
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver is asked for only once SDL_Init has succeeded; before that its name is null,
    // which a string_view cannot take.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return Fail("there is no display to open a window on");
    }
    // X11 takes finished pixels as they are; loading OpenGL for that would only cost time and memory.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const IVec2 size = FirstWindowSize();
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Asking for the surface now brings a failure to light while Open can still report it.
    // SDL_Quit also destroys a window that was made but got no surface.
    if (!window || !SDL_GetWindowSurface(window)) {
        const Failure failure = Fail("cannot open a window: {}", SDL_GetError());
        SDL_Quit();
        return failure;
    }
    // From here the object owns the window, and its destructor shuts SDL down as well.
    return std::make_unique<DesktopWindow>(window);
}

DesktopWindow* DesktopWindow::current() {
    return openWindow;
}

DesktopWindow::DesktopWindow(SDL_Window* window) : _window(window) {
    openWindow = this;
    SDL_SetWindowMinimumSize(_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    Device::onOpenUrl().Add(&LaunchUrl);
    Audio::Open();
}

// Undoes the constructor. SDL_Quit comes last, because destroying the window still needs the video
// system.
DesktopWindow::~DesktopWindow() {
    openWindow = nullptr;
    Device::onOpenUrl().Remove(&LaunchUrl);
    Audio::Close();
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void DesktopWindow::Run() {
    // One frame back, so that the first step covers about a frame instead of no time at all.
    auto lastStep = SteadyClock::now() - FRAME_TIME;
    auto nextStep = SteadyClock::now();
    while (!Engine::quitRequested()) {
        // A held button keeps the loop at full pace, even when the pointer rests and nothing is
        // painted.
        const bool fingerDown = SDL_GetMouseState(nullptr, nullptr) != 0;
        // The input that ends a doze waits for a frame of its own: what it starts must not skip the time dozed.
        if (_stillFrames >= STILL_FRAMES_BEFORE_DOZE && !fingerDown)
            Doze();
        else
            HandleEvents();
        const auto now = SteadyClock::now();
        // The exchange happens on each pass, also while minimised, so the time spent paused is
        // never handed to the game in one piece.
        const float seconds = Duration(now - std::exchange(lastStep, now)).count();
        if (_minimised) {
            // The null event leaves whatever arrives in the queue, where a later pass handles it.
            // This is also how the loop learns that the window is back.
            SDL_WaitEventTimeout(nullptr, PAUSED_POLL_MILLISECONDS);
            continue;
        }
        // A stall of 3 seconds counts as 0.1, whereas a doze of 80 milliseconds normally passes in
        // full.
        Engine::Step(std::min(seconds, LONGEST_FRAME_SECONDS));
        _stillFrames = Present() ? 0 : std::min(_stillFrames + 1, STILL_FRAMES_BEFORE_DOZE);
        // A late frame moves the schedule to the present, so lost frames are not made up for in a
        // burst. After a frame in good time the old schedule holds, and small errors of the sleep
        // do not add up.
        nextStep = std::max(nextStep + FRAME_TIME, SteadyClock::now());
        std::this_thread::sleep_until(nextStep);
    }
    // Runs while the window and the sound are still open, as the destructor closes them only
    // later.
    Engine::Shutdown();
}

bool DesktopWindow::fullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode that
    // SetFullScreen chooses.
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
}

void DesktopWindow::SetFullScreen(bool fullScreen) {
    // The desktop kind keeps the display's own mode; the next Present fits the picture to the new
    // surface.
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

float DesktopWindow::dotsPerInch() const {
    float dots = 0;
    // The first value is the diagonal density; the horizontal and vertical ones are not asked for.
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dots, nullptr, nullptr);
    return dots;
}

IVec2 DesktopWindow::displaySize() const {
    const SDL_DisplayMode mode = DisplayModeOf(_window);
    return {mode.w, mode.h};
}

int DesktopWindow::refreshRate() const {
    return DisplayModeOf(_window).refresh_rate;
}

void DesktopWindow::KeepScreenAwake(bool awake) {
    // Without a window SDL may not be running, so the wish is dropped.
    if (openWindow)
        (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void DesktopWindow::Doze() {
    // The event is only noticed, not taken: it stays queued for HandleEvents on the next pass,
    // which the cleared count makes sure of.
    if (SDL_WaitEventTimeout(nullptr, DOZE_MILLISECONDS))
        _stillFrames = 0;
}

void DesktopWindow::HandleEvents() {
    // The count is cleared after each event, even one that Handle ignores.
    for (SDL_Event event; SDL_PollEvent(&event); _stillFrames = 0)
        Handle(event);
}

void DesktopWindow::Handle(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION:
            // Kept for the wheel, whose event is posted at the place the pointer was last seen.
            _pointer = ToScreen(event.motion.x, event.motion.y);
            return Input::Post({Kind::Move, _pointer});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            _pointer = ToScreen(event.button.x, event.button.y);
            return HandleButton(event.button.button, event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            return Input::Post({Kind::Wheel, _pointer, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return PostKey(event.key);
        case SDL_TEXTINPUT:
            // Typed text comes apart from the keys, so characters missing from the key table still
            // arrive.
            return Input::PostText(event.text.text);
        default:
            return;
    }
}

// A press beside the picture touches nothing.
void DesktopWindow::HandleButton(int button, bool down) {
    // Only presses are held back. A release goes through wherever it happens, so a drag that ends
    // beside the picture still ends.
    if (down && !Rect::At({0, 0}, Screen::SIZE).Contains(_pointer))
        return;
    if (button == SDL_BUTTON_RIGHT && down)
        Touches::PostPin(_pointer);
    if (button == SDL_BUTTON_LEFT)
        Input::Post({down ? PointerEvent::Kind::Press : PointerEvent::Kind::Release, _pointer});
}

void DesktopWindow::HandleWindowEvent(int kind) {
    // Added with |= so that a request stays until Present has met it, whatever events follow.
    _exposed |= kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED;
    // Read from the window's flags, not from the kind of event, so it is right after any window
    // event. A hidden window counts as minimised too.
    const bool minimised = SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // Stores the new state and leaves if it is the old one, so sound and engine hear of each
    // change once.
    if (std::exchange(_minimised, minimised) == minimised)
        return;
    Audio::Suspend(minimised);
    Engine::SetPaused(minimised);
}

// Takes off the margin, then scales from the picture to the screen. With a picture 400 wide in a
// window 1000 wide, the margin is 300, and x = 300 becomes 0.5 * Screen::WIDTH / 400. The half
// aims at the middle of the pixel. Points in the margin fall outside the screen, which
// HandleButton relies on.
Vec2 DesktopWindow::ToScreen(int x, int y) const {
    IVec2 window{1, 1};
    SDL_GetWindowSize(_window, &window.x, &window.y);
    // At least 1 each way, because the result is divided by it.
    const Vec2 picture = glm::max(FitScreen(window), 1);
    return (Vec2(x, y) + 0.5f - (Vec2(window) - picture) / 2.0f) * Screen::SIZE / picture;
}

bool DesktopWindow::Present() {
    static const Paint MARGIN = "shade";
    // Fetched anew for each frame, since a resize makes the old surface invalid. With none,
    // _exposed stays set and the full copy waits for a later frame.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface)
        return false;
    const IVec2 window{surface->w, surface->h};
    // The size must be settled before Render paints and before the corner is worked out from it.
    _renderer.Resize(FitScreen(window));
    const IVec2 corner = (window - _renderer.size()) / 2;
    const bool painted = _renderer.Render();
    // The paint's colour can change while the program runs; a new one calls for the margin to be
    // filled again.
    _exposed |= std::exchange(_margin, MARGIN.color()) != MARGIN.color();

    // The fill wipes the whole surface, so the whole picture must follow, not just the part
    // painted now.
    if (std::exchange(_exposed, false)) {
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, ToByte(_margin.r), ToByte(_margin.g), ToByte(_margin.b)));
        CopyRegion(_renderer, Rect::At({0, 0}, _renderer.size()), *surface, corner);
        SDL_UpdateWindowSurface(_window);
    } else if (painted) {
        // Only the painted region is copied and shown; the rest of the surface still holds the
        // frames before.
        const SDL_Rect changed = CopyRegion(_renderer, _renderer.paintedRegion(), *surface, corner);
        SDL_UpdateWindowSurfaceRects(_window, &changed, 1);
    }
    return painted;
}

} // namespace mirvel
