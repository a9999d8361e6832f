#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The base of the pads of widgets on which an answer is entered. A level's template wires the buttons.
class AnswerPad : public LevelScript {
protected:
    static constexpr float PRESS_SECONDS = 0.2f;

    // Lets the pressed button's animation be seen before it acts.
    void AfterPress(Action action, float seconds = PRESS_SECONDS) {
        GameControllers::ButtonAnim();
        Invoke(std::move(action), seconds);
    }
};

// A pad that shows a number.
class NumberPad : public AnswerPad {
public:
    int _numAnswer = 0;
    Weak<widgets::Text> _txtShowNum;

    void Btn_Clear() { AfterPress({this, &NumberPad::Btn_ClearProcess}); }

protected:
    void Btn_ClearProcess() { Show(0); }

    void Show(int number) {
        _num = number;
        _txtShowNum->text = std::to_string(number);
    }

    int _num = 0;
};

} // namespace mirvel::teaser
