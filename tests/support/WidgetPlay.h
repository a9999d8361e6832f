#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "engine/widgets/Text.h"

// Playing a scene of engine widgets through the real loop and the real input. Paths start at a root object.
namespace mirvel::play {

inline void Frames(int count = 1) {
    while (count-- > 0)
        Engine::Step();
}

inline void For(float seconds) {
    Frames(RoundToInt(seconds / Engine::FRAME_SECONDS));
}

// For what takes real time, such as a download. False after ten seconds.
template <class Condition>
[[nodiscard]] bool Until(Condition holds) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 10s; !holds(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > deadline)
            return false;
        Frames();
    }
    return true;
}

inline bool Shows(std::string_view path) {
    const SceneObject* object = SceneObject::FindPath(path);
    return object && object->activeInHierarchy();
}

inline std::string TextAt(std::string_view path) {
    const SceneObject* object = SceneObject::FindPath(path);
    return object ? object->GetInChildren<widgets::Text>(true)->text : "";
}

// Presses the middle of the widget, whatever lies on top of it. Takes two frames.
inline void Tap(std::string_view path) {
    ASSERT_TRUE(Shows(path)) << path;
    const Vec2 point = Screen::FlipY(SceneObject::FindPath(path)->Get<widgets::Widget>()->screenRect().center());
    Input::Post({PointerEvent::Kind::Press, point});
    Input::Post({PointerEvent::Kind::Release, point});
    Frames(2);
}

inline void PressBack() {
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::Escape, false);
    Frames();
}

} // namespace mirvel::play
