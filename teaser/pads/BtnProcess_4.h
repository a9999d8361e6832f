/*
 * Shows the choices on labels and judges a pressed one by comparing its text with the right
 * answer.
 */
#pragma once

#include "engine/core/Log.h"
#include "teaser/pads/AnswerPad.h"

namespace mirvel::teaser {

// A button for each choice.
class BtnProcess_4 : public AnswerPad {
public:
    std::string _strAnswer;
    std::vector<std::string> _answer;
    std::vector<Weak<widgets::Text>> _txtShow;

    void Btn_Ok(int idButton) {
        // The judge indexes both lists, so the shorter one is the bound: with 4 choices and 3
        // labels, 3 is refused.
        if (idButton < 0 || idButton >= std::min(std::ssize(_answer), std::ssize(_txtShow)))
            return Log::Error("@BtnProcess_4 there is no choice {}", idButton);
        const auto judge = [this, idButton] {
            game().EffectCheck(_answer[idButton] == _strAnswer, _txtShow[idButton]->object().position(), false);
        };
        AfterPress({this, judge});
    }

private:
    void OnStart() override {
        // Surplus choices are allowed and stay unshown.
        if (!Require(_answer.size() >= _txtShow.size(), "a choice for every label"))
            return;
        for (size_t index = 0; index < _txtShow.size(); ++index)
            _txtShow[index]->text = _answer[index];
    }
};

} // namespace mirvel::teaser
