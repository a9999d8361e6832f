/*
 * Drives a text field from a repeating timer, writing one interpolated number for each step and
 * removing the timer after the last.
 */
#include "framework/effects/TextNumTweenTool.h"

#include "framework/time/TimeManager.h"

namespace mirvel {

void TextNumTweenTool::SetNumberTween(TextField* textField, int startNum, int endNum, float second, int frequency) {
    if (!textField)
        return;
    // Ends a count still running, so that two timers never write in turn.
    StopTime();
    _textField = textField;
    // At least one step, as the interval and the steps divide by this.
    _frequency = std::max(frequency, 1);
    _startNum = startNum;
    _endNum = endNum;
    _currUpdateTime = 1;
    textField->SetText(std::to_string(startNum));
    TimeManager::Add(second / static_cast<float>(_frequency), {this, &TextNumTweenTool::OnStep}, true);
}

void TextNumTweenTool::StopTime() {
    TimeManager::Remove(this);
    _textField = nullptr;
}

void TextNumTweenTool::OnStep() {
    // From 10 to 20 in 4 steps, step 1 gives 12.5, shown as 12, and step 4 gives exactly 20.
    // Working in double keeps a wide range from overflowing `int`.
    const double gained = (static_cast<double>(_endNum) - _startNum) * _currUpdateTime / _frequency;
    if (_textField)
        _textField->SetText(std::to_string(static_cast<int>(_startNum + gained)));
    if (!_textField || _currUpdateTime++ == _frequency)
        StopTime();
}

} // namespace mirvel
