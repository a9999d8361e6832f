/*
 * Edits text at its end: Type appends, Press handles Return and Backspace, and DrawContent adds a
 * caret when focused or the prompt when empty and unfocused.
 */
#include "ui/toolkit/controls/TextInput.h"

#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

constexpr float PROMPT_OPACITY = 0.45f;
constexpr float CARET_WIDTH = 2;

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

void TextInput::Type(std::string_view typed) {
    // Input that would pass the limit is refused whole, so no character is cut in half: 198 bytes
    // plus 3 more stay 198.
    if (text().size() + typed.size() > maxBytes)
        return;
    SetText(text() + std::string(typed));
    Emit(onChanged);
}

bool TextInput::Press(Key key) {
    if (key == Key::Return) {
        Emit(onSubmit);
        UIRoot::inst().SetFocus(nullptr);
    } else if (key == Key::Backspace && !text().empty()) {
        // Steps back over UTF-8 continuation bytes to remove a whole character: with the bytes 61
        // C3 A9, length goes to 2, then 1, leaving 61.
        size_t length = text().size() - 1;
        while (length > 0 && ContinuesCharacter(text()[length]))
            --length;
        SetText(text().substr(0, length));
        Emit(onChanged);
    }
    // False only for Escape; keys that did nothing here give true as well.
    return key != Key::Escape;
}

void TextInput::DrawContent(Canvas& canvas) {
    TextField::DrawContent(canvas);
    if (UIRoot::inst().focus() == this) {
        const float end = OriginOf(*layout()).x + textSize().x;
        canvas.FillRect({end + CARET_WIDTH, (height() - fontSize()) / 2, CARET_WIDTH, fontSize()}, color().color());
    } else if (text().empty() && !prompt.empty()) {
        const TextLayout::Ref faint = TextLayout::Make(prompt, style(), size());
        canvas.DrawText(faint, OriginOf(*faint), color().Faded(PROMPT_OPACITY).color());
    }
}

bool TextInput::SetProperty(std::string_view property, PropertyValue value) {
    if (property != "prompt")
        return TextField::SetProperty(property, value);
    prompt = value.Text();
    return true;
}

} // namespace mirvel
