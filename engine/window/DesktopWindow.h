#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/graphics/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace mirvel {

// The game's window on a desktop, and the host of its frame loop. The portrait picture is painted at the window's own
// resolution and centred in it. The mouse is the finger, minimising is a pause, and closing the window, SIGTERM and
// SIGINT are an orderly quit. It also opens the sound device and passes Device::OpenUrl on to the desktop.
class DesktopWindow {
public:
    // Fails when there is no display.
    static Result<std::unique_ptr<DesktopWindow>> Open(const std::string& title);
    // The open window, or null in a run without one.
    static DesktopWindow* current();

    explicit DesktopWindow(SDL_Window* window);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // Steps and shows frames until the engine is asked to quit, and then shuts the engine down.
    // While the picture stands still and the player does nothing, the frames are fewer and longer.
    void Run();

    bool fullScreen() const;
    void SetFullScreen(bool fullScreen);
    // Of the display the window is on; 0 when it does not say.
    float dotsPerInch() const;
    IVec2 displaySize() const;
    int refreshRate() const;
    static void KeepScreenAwake(bool awake);

private:
    // Sleeps through a few frames, or until there is an event.
    void Doze();
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleButton(int button, bool down);
    void HandleWindowEvent(int kind);
    Vec2 ToScreen(int x, int y) const;
    // False when the picture has not changed.
    bool Present();

    SDL_Window* _window;
    Renderer _renderer{{1, 1}};
    Color _margin;        // The colour beside the picture.
    Vec2 _pointer{0, 0};  // In screen units.
    int _stillFrames = 0; // In a row, with no event and nothing painted.
    bool _exposed = true;
    bool _minimised = false;
};

} // namespace mirvel
