/*
 * Counts the releases on two images, where the first needs exactly _numOne taps before the second
 * gets its _numTwo. TapOne and TapTwo show the new count before judging it, so a wrong tap is
 * still counted on screen until ResetLv clears both.
 */
#include "teaser/scripts/tap/LevelScript_53.h"

namespace mirvel::teaser {
namespace {

constexpr Color YELLOW{1, 0.92156863f, 0.015686275f};
constexpr Color BLUE{0, 0, 1};
constexpr Vec2 LABEL_OFFSET{-1, 0};
constexpr int TAPS_LEFT_AT_TRAP = 2;
constexpr float TRAP_SECONDS = 1;
constexpr float LABEL_LINGER_SECONDS = 0.5f;

void ShowCount(CountLabel& label, const SceneObject& image, int count) {
    label.ShowAt(image.position() + LABEL_OFFSET);
    label.text = std::to_string(count);
}

} // namespace

void LevelScript_53::OnStart() {
    if (!Require(ui()._arrTextShowCountNum.size() > 1, "two count labels"))
        return;
    _labelOne = ui()._arrTextShowCountNum[1];
    SpriteOf(_image_One).color = YELLOW;
    SetColorImage();
}

void LevelScript_53::Step() {
    if (IsReleased(_image_One))
        TapOne();
    else if (IsReleased(_image_Two))
        TapTwo();
}

void LevelScript_53::TapOne() {
    ShowCount(*_labelOne, *_image_One, ++_count_1);
    if (_count_1 > _numOne) {
        Wrong(_image_One->position());
        ResetLv();
    }
}

void LevelScript_53::TapTwo() {
    if (!_labelTwo)
        _labelTwo = &CountLabel::Create(*ui()._panelGamePlay, 0);
    ShowCount(*_labelTwo, *_image_Two, ++_count_2);
    // The colour itself tells that the trap is on; there is no separate flag.
    if (_count_1 < _numOne || SpriteOf(_image_Two).color == YELLOW) {
        Wrong(_image_Two->position());
        ResetLv();
    } else if (_numTwo - _count_2 == TAPS_LEFT_AT_TRAP) {
        SpriteOf(_image_Two).color = YELLOW;
        // After a reset a new trap can begin while the old call is still pending, and that call
        // would end it too early.
        CancelInvoke({this, &LevelScript_53::SetColorImage});
        Invoke({this, &LevelScript_53::SetColorImage}, TRAP_SECONDS);
    } else if (_count_2 >= _numTwo) {
        Right(_image_Two->position());
        _labelTwo->object().Destroy(LABEL_LINGER_SECONDS);
    }
}

void LevelScript_53::SetColorImage() {
    SpriteOf(_image_Two).color = BLUE;
}

void LevelScript_53::ResetLv() {
    _count_1 = _count_2 = 0;
    _labelOne->text.clear();
    // There is no second label yet if image one was tapped too often before image two was touched.
    if (_labelTwo)
        _labelTwo->text.clear();
}

} // namespace mirvel::teaser
