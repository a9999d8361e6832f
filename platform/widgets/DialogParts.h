#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

// The house look in engine widgets, for the screens that exist before or above the UI toolkit.
// Each function adds a child to `parent`, which owns it. Pictures are named within "Art/Platform".
namespace mirvel::DialogParts {

using widgets::Placement;

enum class Tone { Confirm, Quiet };

struct TextLook {
    float size = 28;
    Paint color = "ink";
    Align align = Align::Center;
};

// A card with a title, a scrolling text and a close button, over a shade that covers the screen.
struct ReadingPanel {
    SceneObject& root;
    widgets::Text& text;
    widgets::ScrollView& scrollView;
    widgets::Button& close;
};

// Scales the canvas that the object lies on to 576 x 1024, or to 1024 x 576 on a wide screen.
void AdaptCanvas(SceneObject& object);

void StyleAsCard(widgets::Image& image);
// Dims the screen and takes every press.
widgets::Image& AddShade(SceneObject& parent, std::string name);
widgets::Image& AddCard(SceneObject& parent, const Placement& placement);
widgets::Image& AddPicture(SceneObject& parent, const std::string& picture, const Placement& placement);
widgets::Text& AddText(SceneObject& parent, std::string name, std::string text, const Placement& placement,
                       const TextLook& look = {});
widgets::Button& AddPill(SceneObject& parent, std::string name, std::string label, Tone tone,
                         const Placement& placement);
widgets::Button& AddRoundButton(SceneObject& parent, std::string name, const std::string& picture,
                                const Placement& placement);
ReadingPanel AddReadingPanel(SceneObject& parent, std::string name, std::string title);

} // namespace mirvel::DialogParts
