#pragma once

#include <string>

#include "platform/widgets/DialogParts.h"

namespace mirvel::teaser::Parts {

// The widgets that the front page and the brain-teaser game add to the house look.
// Each function adds a child to `parent`, which owns it.

using namespace DialogParts;

inline constexpr float TOP_BAR_Y = 492; // From the middle of the screen.

// By its path within "Art/Teaser".
Picture::Ref Art(const std::string& path);

// Fills the screen with the ground colour and takes every press.
SceneObject& AddGround(SceneObject& parent, std::string name);

// These three let presses through.
widgets::Image& AddArt(SceneObject& parent, const std::string& path, const Placement& placement);
widgets::Image& AddDisc(SceneObject& parent, std::string name, Paint color, const Placement& placement);
// "iconHome" is one of the shared icons, "controls/icon_skip" one of the game's own.
widgets::Image& AddIcon(SceneObject& parent, const std::string& icon, float size, Vec2 position = {0, 0});

// A rounded button without a label, which can play the animation "Scale".
widgets::Button& AddButton(SceneObject& parent, std::string name, Paint face, const Placement& placement);
widgets::Button& AddIconButton(SceneObject& parent, std::string name, const std::string& icon, Vec2 position,
                               Paint face = "card");
widgets::Button& AddTextButton(SceneObject& parent, std::string name, std::string label, Paint face,
                               const Placement& placement);
// A wide button with an icon and the text of a key of the string table.
widgets::Button& AddActionButton(SceneObject& parent, std::string name, const std::string& icon, std::string key,
                                 Paint face, Vec2 position);
widgets::Text& LabelOf(const widgets::Button& button);

// A key and, beside it, the text for their number.
widgets::Text& AddKeyCounter(SceneObject& parent, Vec2 position = {0, 0});
// The text is a key of the string table, and gives way to its translation at the start.
void Localize(widgets::Text& text);

} // namespace mirvel::teaser::Parts
