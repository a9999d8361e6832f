#pragma once

#include "teaser/pads/AnswerPad.h"

namespace mirvel::teaser {

// A keypad whose digit buttons are named "0" to "9".
class BtnProcess_3 : public NumberPad {
public:
    // Optional: the first gives way to the second when the number is right.
    ObjectRef _question;
    ObjectRef _answer;

    // Appends the selected button's digit, unless the number would grow too large.
    void Btn_Number();
    void Btn_Ok();

private:
    void Btn_NumProcess(int digit);
    void Btn_OkProcess(bool right);
};

} // namespace mirvel::teaser
