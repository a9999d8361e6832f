#pragma once

#include "teaser/pads/AnswerPad.h"

namespace mirvel::teaser {

// A stepper: a number that goes up and down, but not below 0.
class BtnProcess_1 : public NumberPad {
public:
    void Btn_NextAndPrev(int num) {
        AfterPress({this, [this, num] { Show(std::max(0, _num + num)); }});
    }
    void Btn_Ok() { AfterPress({this, &BtnProcess_1::Btn_OkProcess}); }

private:
    void Btn_OkProcess() { game().EffectCheck(_num == _numAnswer); }
};

} // namespace mirvel::teaser
