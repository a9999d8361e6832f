#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Tap the yellow image so many times, then the blue one. Two taps before the end the blue one turns yellow for
// a moment, and a tap on it then is wrong.
class LevelScript_53 : public LevelScript {
public:
    ObjectRef _image_One; // Both are drawn in white.
    ObjectRef _image_Two;
    int _numOne = 0;
    int _numTwo = 0;

private:
    void OnStart() override;
    void Step() override;
    void TapOne();
    void TapTwo();
    void SetColorImage();
    void ResetLv();

    int _count_1 = 0;
    int _count_2 = 0;
    Weak<CountLabel> _labelOne;
    Weak<CountLabel> _labelTwo; // Made at the first tap on image two.
};

} // namespace mirvel::teaser
