/*
 * Assembles the widget trees of the full ad card and of the small icon, and returns structs of
 * plain pointers into them. Each Build creates the card button first, then its contents, and the
 * close area and close icon last. No click handler is attached and no group is hidden here; the
 * view that calls Build does both.
 */
#include "platform/native_ads/NativeAdPanel.h"

#include "platform/widgets/DialogParts.h"

namespace mirvel {
namespace {

using namespace widgets;

// A width of 480 in the 512-wide card leaves 16 on either side, equal to the gap at the top. 480
// by 270 is a 16:9 frame.
constexpr Placement MATERIAL{.position = {0, -16}, .size = {480, 270}, .anchor = TOP, .pivot = TOP};
constexpr int GROUP_PICTURES = 3;
constexpr float GROUP_PICTURE_STEP = 160;

// Clicks pass through to the card.
Image& AddSlot(SceneObject& parent, std::string name, const Placement& placement) {
    Image& slot = Create<Image>(parent, std::move(name), placement);
    slot.takesPointer = false;
    slot.preserveAspect = true;
    return slot;
}

Button& AddClearButton(SceneObject& parent, std::string name, const Placement& placement) {
    Button& button = Create<Button>(parent, std::move(name), placement);
    button.color = Color::Clear();
    return button;
}

// No size is given because NativeAdView::Configure sets size and position for each ad. Anchor and
// pivot share the top-left corner, so the host's offsets count from there to the area's own
// corner.
Button& AddCloseArea(SceneObject& card) {
    return AddClearButton(card, "AdCloseBtn", {.anchor = TOP_LEFT, .pivot = TOP_LEFT});
}

// One inset serves both axes and moves the icon left and down from the top-right corner: 44 gives
// (-44, -44).
Button& AddCloseIcon(SceneObject& card, float inset, float side) {
    return DialogParts::AddRoundButton(card, "AdCloseIcon", "close",
                                       {.position = Vec2(-inset), .size = Vec2(side), .anchor = TOP_RIGHT});
}

// The four groups occupy the same rectangle and would overlap if shown together.
// NativeAdView::infoNative hides them all, and ShowMaterial then switches on the one it needs.
void AddMaterialGroups(NativeAdPanel& panel, SceneObject& card) {
    panel.AdImageGroup = &Create(card, "AdImageGroup", MATERIAL);
    panel.AdImage = &AddSlot(panel.AdImageGroup->object(), "AdImage", FILL);

    panel.AdSmallGroup = &Create(card, "AdSmallGroup", MATERIAL);
    panel.AdSmallImage = &AddSlot(panel.AdSmallGroup->object(), "AdSmallImage", {.size = {228, 150}});

    panel.AdVideoGroup = &Create(card, "AdVideoGroup", MATERIAL);
    panel.Advideo = &AddSlot(panel.AdVideoGroup->object(), "Advideo", FILL);
    DialogParts::AddPicture(panel.AdVideoGroup->object(), "play", {.size = {88, 88}});

    // Its own picture is a faint backdrop to the three.
    panel.AdThreeGroup = &AddSlot(card, "AdThreeGroup", MATERIAL);
    panel.AdThreeGroup->color = "white/15";
    for (int index = 0; index < GROUP_PICTURES; ++index) {
        // Subtracting 1 centres the row: indexes 0, 1 and 2 give x = -160, 0 and 160. Pictures 152
        // wide leave gaps of 8, and the row takes 2 * 160 + 152 = 472 of the 480 available.
        const Placement placement{.position = {(index - 1) * GROUP_PICTURE_STEP, 0}, .size = {152, 152}};
        panel.AdThreeImages.push_back(&AddSlot(panel.AdThreeGroup->object(), fmt::format("Image{}", index), placement));
    }
}

void AddCaption(NativeAdPanel& panel, SceneObject& card) {
    // The caption is a transparent button, so that clicks on the text reach a handler of their own
    // instead of the card's. It ends at 24 + 290 = 314, which leaves the right part of the card to
    // AdBtn.
    panel.AdTextGroup = &AddClearButton(
        card, "AdTextGroup", {.position = {24, 20}, .size = {290, 120}, .anchor = BOTTOM_LEFT, .pivot = BOTTOM_LEFT});
    SceneObject& texts = panel.AdTextGroup->object();
    panel.AdTitle = &DialogParts::AddText(texts, "AdTitle", "", {.position = {0, 18}, .size = {290, 76}},
                                          {.size = 28, .align = Align::Left});
    panel.AdSourceText = &DialogParts::AddText(texts, "AdSourceText", "", {.position = {0, -42}, .size = {290, 32}},
                                               {.size = 22, .color = "softInk", .align = Align::Left});

    panel.AdBtn = &DialogParts::AddPill(card, "AdBtn", "", DialogParts::Tone::Confirm,
                                        {.position = {-104, 82}, .size = {160, 80}, .anchor = BOTTOM_RIGHT});
    // The label was made inside AddPill, so it has to be looked up among the button's children.
    panel.AdBtnText = panel.AdBtn->object().GetInChildren<Text>(true);
}

} // namespace

NativeAdPanel NativeAdPanel::Build(SceneObject& parent) {
    NativeAdPanel panel;
    panel.NativeAd = &Create<Button>(parent, "NativeAd", {.size = SIZE});
    DialogParts::StyleAsCard(*panel.NativeAd);
    SceneObject& card = panel.NativeAd->object();
    AddMaterialGroups(panel, card);
    AddCaption(panel, card);
    // The close area is created before the icon, which must lie above it.
    panel.AdCloseBtn = &AddCloseArea(card);
    panel.AdCloseIcon = &AddCloseIcon(card, 44, 64);
    return panel;
}

MiniAdPanel MiniAdPanel::Build(SceneObject& parent) {
    MiniAdPanel panel;
    panel.miniAD = &Create<Button>(parent, "miniAD", {.size = SIZE});
    DialogParts::StyleAsCard(*panel.miniAD);
    SceneObject& card = panel.miniAD->object();
    // Taking 28 off both dimensions leaves a picture of 100 by 100 in the card of 128 by 128.
    panel.miniAdImage = &AddSlot(card, "miniAdImage", {.size = SIZE - 28.0f});
    panel.miniAdCloseBtn = &AddCloseArea(card);
    panel.miniAdCloseIcon = &AddCloseIcon(card, 18, 44);
    return panel;
}

} // namespace mirvel
