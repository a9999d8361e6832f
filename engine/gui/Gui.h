#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/TextLayout.h"
#include "engine/loop/Layer.h"

namespace mirvel {

struct GuiSkin {
    float textFieldFontSize = 18;
    float labelFontSize = 18;
    float buttonFontSize = 18;
    float toggleFontSize = 18;
    float scrollbarWidth = 20;
};

// The immediate-mode GUI of the developer tools. Its user calls for every control in every frame, between Begin and
// End, and each call answers with what the player did to that control; the layer shows the last such pass.
// Rectangles are in GUI pixels, which are finer than screen units, with y down.
//
//   if (gui.Button(CutTop(area, 100), "Clear"))
//       Clear();
class Gui final : public Layer {
public:
    static constexpr float PIXELS_PER_UNIT = 1.5f;
    static constexpr Vec2 SIZE{Screen::WIDTH * PIXELS_PER_UNIT, Screen::HEIGHT* PIXELS_PER_UNIT};

    Gui() : Layer(HOST_ORDER + 1) {}

    GuiSkin skin;

    void Begin();
    void End();

    // Takes every press inside it. It is dragged by `dragArea`, which counts from its corner. Gives the area below
    // the title.
    Rect Window(Rect& rect, std::string title, const Rect& dragArea);
    void Box(const Rect& rect);
    void Label(const Rect& rect, std::string text, Color color = Color::White());
    // Cuts as much off the top of the area as the text needs.
    void Paragraph(Rect& area, std::string text, std::optional<float> fontSize = std::nullopt);
    bool Button(const Rect& rect, std::string text, Color color = Color::White());
    // Gives the new state.
    bool Toggle(const Rect& rect, bool on, std::string text, Color color = Color::White());
    // True when the return key was pressed in it.
    bool TextField(const Rect& rect, std::string_view controlName, std::string& text);

    // A box that scrolls up and down; they do not nest. Begin gives the area to cut the content from, and End is
    // given what is left of that.
    Rect BeginScrollView(const Rect& view, Vec2& scroll);
    void EndScrollView(const Rect& rest, Vec2& scroll);
    bool IsVisible(const Rect& rect) const { return rect.Overlaps(_clip); }

    // Divides a row among buttons in proportion to their texts.
    std::vector<Rect> SplitRow(const Rect& row, const std::vector<std::string>& texts) const;

    // What the last pass showed; for tests and scripted play too.
    struct Control {
        enum class Kind { Window, Box, Handle, Label, Button, Toggle, Field };
        Kind kind;
        Rect rect;
        std::string text;
        float fontSize = 0;
        Color color = Color::White();
        bool on = false; // Held, ticked or focused.
        Rect clip;
    };
    const std::vector<Control>& controls() const { return _controls; }
    // The first whose text begins so.
    const Control* Find(std::string_view beginning) const;

    void Draw(Canvas& canvas) override;
    bool Takes(Vec2 position) override;
    void OnPointer(const PointerEvent& event) override;
    bool OnKey(Key key) override;
    bool OnText(std::string_view text) override;

private:
    // Since the last pass.
    struct Happenings {
        Vec2 dragged{0, 0};
        float wheel = 0;
        bool pressed = false;
        bool released = false;
        std::string typed; // With '\b' for each backspace.
        bool submitted = false;
    };

    void Add(Control control);
    bool PressBeganIn(const Rect& rect) const { return rect.Contains(_pressPoint) && _clip.Contains(_pressPoint); }
    bool IsClicked(const Rect& rect) const;

    std::vector<Control> _controls;
    Rect _clip;
    Happenings _happenings;
    Vec2 _pointer{0, 0};
    Vec2 _pressPoint{-1, -1};
    bool _held = false;
    bool _scrolling = false;
    bool _movingWindow = false;
    std::string _focused;
    bool _focusedIsShown = false;
};

// Each takes a strip off one side of the area and gives it.
Rect CutTop(Rect& area, float height);
Rect CutLeft(Rect& area, float width);

} // namespace mirvel
