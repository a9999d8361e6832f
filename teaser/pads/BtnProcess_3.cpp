/*
 * Builds a number from a keypad's digit buttons and judges it when it is confirmed. Both button
 * handlers settle what they need at the press, the digit or the verdict, and hand the rest to
 * AfterPress.
 */
#include "teaser/pads/BtnProcess_3.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/WidgetCanvas.h"

namespace mirvel::teaser {
namespace {

constexpr float DIGIT_SECONDS = 0.1f;

} // namespace

// The digit is read now: by the time it is entered, another button may be the selected one.
void BtnProcess_3::Btn_Number() {
    const widgets::Widget* button = widgets::WidgetCanvas::selected();
    const auto digit = button ? ParseInt(button->object().name) : std::nullopt;
    if (!digit)
        return Log::Error("@BtnProcess_3 the selected widget is not a digit");
    AfterPress({this, [this, digit] { Btn_NumProcess(*digit); }}, DIGIT_SECONDS);
}

void BtnProcess_3::Btn_NumProcess(int digit) {
    // Joining 12 and 5 gives "125"; if ParseInt yields nothing, the number stays as it was.
    if (const auto number = ParseInt(fmt::format("{}{}", _num, digit)))
        Show(*number);
}

void BtnProcess_3::Btn_Ok() {
    // Judged now, so that a digit entered before the callback can't change the verdict.
    const bool right = _num == _numAnswer;
    if (right && _question)
        _question->SetActive(false);
    if (right && _answer)
        _answer->SetActive(true);
    AfterPress({this, [this, right] { Btn_OkProcess(right); }});
}

void BtnProcess_3::Btn_OkProcess(bool right) {
    game().EffectCheck(right);
    if (!right)
        Btn_ClearProcess();
}

} // namespace mirvel::teaser
