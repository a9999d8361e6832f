#pragma once

#include <cctype>

#include "engine/widgets/InputField.h"
#include "teaser/pads/AnswerPad.h"

namespace mirvel::teaser {

// A text field. The answer counts as it is stored, or all in lower case.
class BtnProcess_2 : public AnswerPad {
public:
    std::string _strAnswer;
    Weak<widgets::InputField> _editText;
    float _timeShowEffectCheck = PRESS_SECONDS;

    void Btn_Ok() { AfterPress({this, &BtnProcess_2::Btn_OkProcess}, _timeShowEffectCheck); }
    void AnswerCorrect() { Right(); }

private:
    void Btn_OkProcess() {
        std::string lowered = _strAnswer;
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::string& _strTextInput = _editText->text;
        game().EffectCheck(_strTextInput == _strAnswer || _strTextInput == lowered);
    }
};

} // namespace mirvel::teaser
