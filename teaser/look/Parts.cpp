/*
 * Builds the widgets of the menu and the game in layers: art, discs and icons start from AddImage,
 * and the icon, text and action buttons start from AddButton. The functions return a reference to
 * the new widget, or its object, so that a caller can adjust colours and edges afterwards.
 */
#include "teaser/look/Parts.h"

#include "engine/scene/Animator.h"
#include "teaser/text/Translators.h"

namespace mirvel::teaser::Parts {
namespace {

using namespace widgets;

constexpr float ROUND_BUTTON_SIZE = 88;
constexpr float ICON_SIZE = 44;
constexpr float LABEL_SIZE = 32;
constexpr float EDGE_BRIGHTNESS = 0.8f;
constexpr float SWELL = 0.08f;
constexpr float SWELL_SECONDS = 0.2f;

void Swell(SceneObject& button, float progress) {
    button.localScale = Vec2(1 + SWELL * 4 * progress * (1 - progress));
}

Image& AddImage(SceneObject& parent, std::string name, const Placement& placement) {
    Image& image = Create<Image>(parent, std::move(name), placement);
    // An icon or a picture often lies on a button and must not catch the press meant for it.
    image.takesPointer = false;
    return image;
}

} // namespace

Picture::Ref Art(const std::string& path) {
    return Picture::Named("Art/Teaser/" + path);
}

SceneObject& AddGround(SceneObject& parent, std::string name) {
    // Made without AddImage, since the ground has to take the presses that AddImage lets through.
    Image& ground = Create<Image>(parent, std::move(name), FILL);
    ground.color = "ground";
    return ground.object();
}

Image& AddArt(SceneObject& parent, const std::string& path, const Placement& placement) {
    Image& image = AddImage(parent, "Art", placement);
    image.picture = Art(path);
    image.preserveAspect = true;
    return image;
}

Image& AddDisc(SceneObject& parent, std::string name, Paint color, const Placement& placement) {
    Image& disc = AddImage(parent, std::move(name), placement);
    disc.color = color;
    // Half the height rounds the short sides fully: a 56 by 56 disc is a circle, a 296 by 76 one a
    // pill with a radius of 38.
    disc.cornerRadius = placement.size.y / 2;
    return disc;
}

Image& AddIcon(SceneObject& parent, const std::string& icon, float size, Vec2 position) {
    Image& image = AddImage(parent, "Icon", {.position = position, .size = Vec2(size)});
    // The slash decides: a bare name is looked up among the shared icons, a path among the art of
    // the game.
    image.picture = icon.find('/') == std::string::npos ? Picture::Named("UI/Common/icons/" + icon) : Art(icon);
    image.color = "ink";
    return image;
}

Button& AddButton(SceneObject& parent, std::string name, Paint face, const Placement& placement) {
    Button& button = Create<Button>(parent, std::move(name), placement);
    button.color = face;
    button.edge = face == Paint("card") ? Paint("edge") : face.Darkened(EDGE_BRIGHTNESS);
    button.cornerRadius = placement.size.y / 2;
    button.object().Add<Animator>().AddClip("Scale", {.seconds = SWELL_SECONDS, .pose = &Swell});
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const std::string& icon, Vec2 position, Paint face) {
    Button& button = AddButton(parent, std::move(name), face, {.position = position, .size = Vec2(ROUND_BUTTON_SIZE)});
    AddIcon(button.object(), icon, ICON_SIZE);
    return button;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string label, Paint face,
                      const Placement& placement) {
    Button& button = AddButton(parent, std::move(name), face, placement);
    button.AddLabel(std::move(label), LABEL_SIZE);
    return button;
}

Button& AddActionButton(SceneObject& parent, std::string name, const std::string& icon, std::string key, Paint face,
                        Vec2 position) {
    Button& button =
        AddTextButton(parent, std::move(name), std::move(key), face, {.position = position, .size = {420, 96}});
    // The label exists only after AddTextButton has made it, and its text is still the key here.
    Localize(LabelOf(button));
    AddIcon(button.object(), icon, ICON_SIZE, {152, 0});
    return button;
}

Text& AddKeyCounter(SceneObject& parent, Vec2 position) {
    // Around the given position the key spans -60 to 4 and the number 6 to 66, so the two do not
    // overlap.
    AddArt(parent, "props/key", {.position = position + Vec2(-28, 0), .size = {64, 40}});
    return AddText(parent, "Count", "", {.position = position + Vec2(36, 0), .size = {60, 48}}, {.size = LABEL_SIZE});
}

void Localize(Text& text) {
    text.object().Add<TextLocalize>();
}

Text& LabelOf(const Button& button) {
    // The result is dereferenced unchecked, so the button needs a label; one fresh from AddButton
    // or AddIconButton has none.
    return *button.object().GetInChildren<Text>(true);
}

} // namespace mirvel::teaser::Parts
