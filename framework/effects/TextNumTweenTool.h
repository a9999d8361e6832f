#pragma once

#include "ui/toolkit/controls/TextField.h"

namespace mirvel {

// Counts a text field from one number to another in even steps. The count ends with the tool or the field.
class TextNumTweenTool : public Owner {
public:
    // Shows `startNum` at once and `endNum` after `second` seconds and `frequency` steps.
    void SetNumberTween(TextField* textField, int startNum, int endNum, float second, int frequency);
    void StopTime();
    void Dispose() { StopTime(); }

private:
    void OnStep();

    Weak<TextField> _textField;
    int _frequency = 1;
    int _startNum = 0;
    int _endNum = 0;
    int _currUpdateTime = 0; // The step, from 1.
};

} // namespace mirvel
