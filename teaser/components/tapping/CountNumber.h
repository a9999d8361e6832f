#pragma once

#include "teaser/pads/RandomAnswers.h"

namespace mirvel::teaser {

// Numbers the taps on the answers. In order, `_maxCount` - 1 expected taps in a row win, and a mistake shows only at
// tap `_maxCount`. By value, each expected object needs at least its number of taps before OK.
class CountNumber : public RandomAnswers {
public:
    bool _isClickInTheOrder = false;
    std::vector<ObjectRef> _arrObjectDone;
    int _maxCount = 6;
    std::vector<int> _arrValueObjectDone; // The taps that each expected object still needs.
    ObjectRef Btn_Ok;

    void RestartLevel();
    void ClickOk();

private:
    void OnStart() override;
    void Step() override;
    void Process_ClickIntheOder();
    void Process_ClickTovalue();
    // Labels the current object, if it is an answer and a tap is left.
    bool CountTap();
    void Retry();

    int _count = 0;
    bool _checkDone = true; // No mistake so far.
    std::vector<int> _arrTemp;
};

} // namespace mirvel::teaser
