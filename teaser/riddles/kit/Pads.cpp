/*
 * Builds the four kinds of answer pad from shared helpers. Each builder puts a pad component on a
 * new object that fills the set's widget canvas, gives it the right answer and adds the widgets as
 * children of that object. Control comes back through callbacks: a click or a submit calls a
 * method of the component, which holds the answer and pointers to the texts or the field it works
 * with.
 */
#include "teaser/riddles/kit/Pads.h"

#include "teaser/SoundManager.h"
#include "teaser/look/Parts.h"
#include "teaser/pads/BtnProcess_1.h"
#include "teaser/pads/BtnProcess_4.h"
#include "teaser/text/Localizator.h"

namespace mirvel::teaser {
namespace {

using namespace widgets;
using namespace Parts;

// From the middle of the screen.
constexpr float UPPER_ROW_Y = -246;
constexpr float LOWER_ROW_Y = -358;
constexpr float KEY_HEIGHT = 88;
constexpr float KEY_RADIUS = 24;
// Digit keys are 104 by 88, so this pitch leaves 14 between neighbours and 20 between the rows.
constexpr Vec2 DIGIT_PITCH{118, 108};
constexpr int DIGITS_PER_ROW = 5;
constexpr float NUMBER_SIZE = 48;
// The text field takes no more characters than this, so a longer answer could not be typed.
constexpr int LONGEST_WORD = 12;

template <class T>
T& AddPad(Set& set) {
    return Create(set.widgets(), "Pad", FILL).object().Add<T>();
}

void Wire(Button& button, Action action) {
    button.onClick.Add(std::move(action));
    button.onClick.Add(&SoundManager::PlayClick);
}

Button& AddKey(SceneObject& pad, std::string name, std::string label, Vec2 position, float width) {
    Button& key = AddTextButton(pad, std::move(name), std::move(label), "card",
                                {.position = position, .size = {width, KEY_HEIGHT}});
    key.cornerRadius = KEY_RADIUS;
    LabelOf(key).style.size = 40;
    return key;
}

template <class T>
void AddOk(T& pad, Vec2 position, float width) {
    Button& ok = AddTextButton(pad.object(), "Ok", "Ok", "green", {.position = position, .size = {width, KEY_HEIGHT}});
    Localize(LabelOf(ok));
    Wire(ok, {&pad, &T::Btn_Ok});
}

void AddDisplay(NumberPad& pad, int answer, Vec2 position, float width) {
    Image& well = AddDisc(pad.object(), "Number", "well", {.position = position, .size = {width, KEY_HEIGHT}});
    well.cornerRadius = KEY_RADIUS;
    pad._txtShowNum = &AddText(well.object(), "Text", "0", {.size = {-24, 0}, .stretch = true}, {.size = NUMBER_SIZE});
    pad._numAnswer = answer;
}

void AddClear(NumberPad& pad, Vec2 position) {
    Wire(AddIconButton(pad.object(), "Clear", "iconErase", position), {&pad, &NumberPad::Btn_Clear});
}

} // namespace

void Pads::Stepper(Set& set, int answer) {
    auto& pad = AddPad<BtnProcess_1>(set);
    AddDisplay(pad, answer, {0, UPPER_ROW_Y}, 200);
    Wire(AddIconButton(pad.object(), "Minus", "iconMinus", {-164, UPPER_ROW_Y}),
         {&pad, [&pad] { pad.Btn_NextAndPrev(-1); }});
    Wire(AddIconButton(pad.object(), "Plus", "iconPlus", {164, UPPER_ROW_Y}),
         {&pad, [&pad] { pad.Btn_NextAndPrev(1); }});
    AddClear(pad, {-164, LOWER_ROW_Y});
    AddOk(pad, {54, LOWER_ROW_Y}, 308);
}

BtnProcess_2& Pads::TextField(Set& set, std::string answer) {
    auto& pad = AddPad<BtnProcess_2>(set);
    pad._strAnswer = std::move(answer);
    auto& field = Create<InputField>(pad.object(), "Field", {.position = {0, UPPER_ROW_Y}, .size = {416, KEY_HEIGHT}});
    StyleAsCard(field);
    field.placeholder = Localizator::GetLoc("TypeHere");
    field.characterLimit = LONGEST_WORD;
    field.onSubmit.Add({&pad, &BtnProcess_2::Btn_Ok});
    pad._editText = &field;
    AddOk(pad, {0, LOWER_ROW_Y}, 416);
    return pad;
}

BtnProcess_3& Pads::Keypad(Set& set, int answer) {
    auto& pad = AddPad<BtnProcess_3>(set);
    const float displayY = UPPER_ROW_Y + DIGIT_PITCH.y;
    AddClear(pad, {-2 * DIGIT_PITCH.x, displayY});
    // 222 is two keys and the space between them, 118 + 104. Centred on -59, the display spans
    // -170 to 52, exactly above the digits 2 and 3.
    AddDisplay(pad, answer, {-DIGIT_PITCH.x / 2, displayY}, 222);
    AddOk(pad, {1.5f * DIGIT_PITCH.x, displayY}, 222);
    for (int place = 0; place < 10; ++place) {
        // Places 0 to 8 carry the digits 1 to 9, and place 9 carries 0, as (9 + 1) % 10 is 0.
        // Place 7, for example, is cell (0, -1): digit 8, in the middle of the lower row at y =
        // -246 - 108 = -354.
        const std::string digit = std::to_string((place + 1) % 10);
        const Vec2 cell{place % DIGITS_PER_ROW - 2, -(place / DIGITS_PER_ROW)};
        Wire(AddKey(pad.object(), digit, digit, Vec2(0, UPPER_ROW_Y) + cell * DIGIT_PITCH, 104),
             {&pad, &BtnProcess_3::Btn_Number});
    }
    return pad;
}

void Pads::Choices(Set& set, std::vector<std::string> choices, std::string answer) {
    auto& pad = AddPad<BtnProcess_4>(set);
    pad._strAnswer = std::move(answer);
    pad._answer = std::move(choices);
    for (int place = 0; place < std::ssize(pad._answer); ++place) {
        // Places 0 and 1 fill the upper row, 2 and 3 the lower. A fifth choice would land on top
        // of the third, so four is the most that this layout takes.
        const Vec2 position{place % 2 == 0 ? -148 : 148, place < 2 ? UPPER_ROW_Y : LOWER_ROW_Y};
        // The key starts blank. The pad reaches its label through _txtShow, which has the same
        // indices as _answer.
        Button& key = AddKey(pad.object(), fmt::format("Choice{}", place), "", position, 280);
        Wire(key, {&pad, [&pad, place] { pad.Btn_Ok(place); }});
        pad._txtShow.emplace_back(&LabelOf(key));
    }
}

} // namespace mirvel::teaser
