#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Four sprite buttons steer the script's own object. The level calls Done when that reaches its goal.
class LevelScript_79 : public LevelScript {
public:
    enum class Object_State { Left, Right, Up, Down, Idle };

    void Done() {
        game()._checkDone = true;
        Right();
    }

private:
    struct Steering {
        const char* button;
        Vec2 direction;
    };

    // In the order of the states.
    static constexpr Steering STEERING[] = {
        {"Btn_Prev", {-1, 0}}, {"Btn_Next", {1, 0}}, {"Btn_Up", {0, 1}}, {"Btn_Down", {0, -1}}};
    static constexpr float SPEED = 2;

    void Step() override {
        for (int state = 0; state < std::ssize(STEERING); ++state) {
            if (Input::pointerPressed() && IsCurrent(STEERING[state].button))
                _state = static_cast<Object_State>(state);
        }
        if (Input::pointerReleased())
            _state = Object_State::Idle;
        if (game()._curentObject && _state != Object_State::Idle)
            MoveBy(&object(), STEERING[static_cast<int>(_state)].direction * SPEED * Time::delta());
    }

    Object_State _state = Object_State::Idle;
};

} // namespace mirvel::teaser
