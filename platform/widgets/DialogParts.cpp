/*
 * Builds dialog pieces out of engine widgets. Each adding helper creates one child, sets its look
 * and returns it by reference, so that the caller can adjust it further or hang children on its
 * object. Cards and round buttons share one styling step, and the reading panel is put together
 * from the shade, card, text and pill helpers.
 */
#include "platform/widgets/DialogParts.h"

#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/WidgetCanvas.h"
#include "platform/widgets/PlatformText.h"

namespace mirvel::DialogParts {
namespace {

using namespace widgets;

constexpr Vec2 TALL_REFERENCE{576, 1024};
constexpr float CARD_RADIUS = 32;
constexpr float ICON_SHARE = 0.5f; // Of a round button.

} // namespace

void AdaptCanvas(SceneObject& object) {
    constexpr bool IS_WIDE = Screen::WIDTH > Screen::HEIGHT;
    // Leaves everything alone when the lookup finds no canvas. The wide case swaps the two
    // reference axes and turns the match value from 0 to 1.
    if (auto* canvas = object.GetInParents<WidgetCanvas>()) {
        canvas->matchWidthOrHeight = IS_WIDE ? 1 : 0;
        canvas->referenceResolution = IS_WIDE ? Vec2(TALL_REFERENCE.y, TALL_REFERENCE.x) : TALL_REFERENCE;
    }
}

void StyleAsCard(Image& image) {
    image.color = "card";
    image.edge = "edge";
    image.cornerRadius = CARD_RADIUS;
}

Image& AddShade(SceneObject& parent, std::string name) {
    Image& shade = Create<Image>(parent, std::move(name), FILL);
    shade.color = "shade/60";
    return shade;
}

Image& AddCard(SceneObject& parent, const Placement& placement) {
    Image& card = Create<Image>(parent, "Card", placement);
    StyleAsCard(card);
    return card;
}

Image& AddPicture(SceneObject& parent, const std::string& picture, const Placement& placement) {
    Image& image = Create<Image>(parent, picture, placement);
    image.picture = Picture::Named("Art/Platform/" + picture);
    // Lets a press on an icon go to the button that carries it.
    image.takesPointer = false;
    return image;
}

Text& AddText(SceneObject& parent, std::string name, std::string text, const Placement& placement,
              const TextLook& look) {
    Text& label = Create<Text>(parent, std::move(name), placement);
    label.text = std::move(text);
    label.color = look.color;
    label.style.size = look.size;
    label.style.align = look.align;
    return label;
}

Button& AddPill(SceneObject& parent, std::string name, std::string label, Tone tone, const Placement& placement) {
    const bool confirms = tone == Tone::Confirm;
    const Paint face = confirms ? "green" : "well";
    Button& button = Create<Button>(parent, std::move(name), placement);
    button.color = face;
    button.edge = face.Darkened(confirms ? 0.8f : 0.9f);
    // Half the height gives fully round ends: a pill 88 high gets a radius of 44. This reads
    // size.y as a real height, so it does not suit a stretched placement, where the size is an
    // inset.
    button.cornerRadius = placement.size.y / 2;
    AddText(button.object(), "Text", std::move(label), {.size = {-32, -8}, .stretch = true},
            {.color = confirms ? "shade" : "ink"});
    return button;
}

Button& AddRoundButton(SceneObject& parent, std::string name, const std::string& picture, const Placement& placement) {
    Button& button = Create<Button>(parent, std::move(name), placement);
    StyleAsCard(button);
    // Must follow StyleAsCard, which sets the radius to 32 and would otherwise undo the circle.
    button.cornerRadius = placement.size.y / 2;
    AddPicture(button.object(), picture, {.size = placement.size * ICON_SHARE}).color = "ink";
    return button;
}

ReadingPanel AddReadingPanel(SceneObject& parent, std::string name, std::string title) {
    SceneObject& root = AddShade(parent, std::move(name)).object();
    SceneObject& card = AddCard(root, {.size = {-64, -160}, .stretch = true}).object();
    AddText(card, "Title", std::move(title), {.position = {0, -64}, .size = {440, 64}, .anchor = TOP}, {.size = 36});

    auto& scrollView = Create<ScrollView>(card, "Scroll", {.position = {0, 16}, .size = {-72, -264}, .stretch = true});
    Text& text =
        AddText(scrollView.object(), "Text", "", {.anchor = TOP, .pivot = TOP}, {.size = 24, .align = Align::Left});
    // Anchoring to both top corners ties the width to the scroll view, while the height follows
    // the text and grows down from the top pivot.
    text.anchorMin = TOP_LEFT;
    text.anchorMax = TOP_RIGHT;
    text.fitsHeight = true;
    scrollView.SetContent(text);

    auto& bar = Create<Scrollbar>(card, "Scrollbar", {.position = {-18, 16}, .size = {8, -264}});
    bar.anchorMin = BOTTOM_RIGHT;
    bar.anchorMax = TOP_RIGHT;
    bar.view = &scrollView;
    bar.color = "well";
    bar.handleColor = "softInk";
    bar.cornerRadius = bar.size.x / 2;

    Button& close = AddPill(card, "Close", PlatformText::Close(), Tone::Quiet,
                            {.position = {0, 80}, .size = {320, 88}, .anchor = BOTTOM});
    // The text is still empty and the close button has no handler yet; both are left to the
    // caller, through these references.
    return {root, text, scrollView, close};
}

} // namespace mirvel::DialogParts
