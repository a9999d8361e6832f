/*
 * Drives widgets with posted input and checks their rectangles, clicks, scrolling and text. Posted
 * events take effect when play runs frames, so a check comes after those. The fixture makes a
 * canvas for each test, and buttons from AddButton share one click counter. The numbers rest on a
 * screen of 640 by 1136, whose middle is (320, 568).
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/WidgetCanvas.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel::widgets {
namespace {

using Kind = PointerEvent::Kind;

// Points have y up.
void Drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    Input::Post({Kind::Press, Screen::FlipY(from)});
    // Frames run before each move, so the press is handled while the pointer is still at its
    // start. The last move and the release then arrive together.
    for (int step = 0; step <= STEPS; ++step) {
        play::Frames();
        Input::Post({Kind::Move, Screen::FlipY(Lerp(from, to, static_cast<float>(step) / STEPS))});
    }
    Input::Post({Kind::Release, Screen::FlipY(to)});
    play::Frames();
}

class WidgetsTest : public testing::Test {
protected:
    // The engine outlives a test, so it is shut down here to give the next one an empty scene.
    ~WidgetsTest() override { Engine::Shutdown(); }

    Button& AddButton(SceneObject& parent, const Placement& placement) {
        auto& button = Create<Button>(parent, "Button", placement);
        button.onClick.Add({&button, [this] { ++clicks; }});
        return button;
    }

    WidgetCanvas& canvas = WidgetCanvas::Create("Page", 0);
    SceneObject& page = canvas.object();
    int clicks = 0;
};

TEST_F(WidgetsTest, AnchorsAndScalingPlaceABoxOnTheScreen) {
    // The middle is at (640 - 60, 1136 - 50) = (580, 1086), so the box begins at (530, 1056). The
    // inset is 20 smaller than its parent each way, which leaves a margin of 10 on every side.
    Widget& corner = Create(page, "Corner", {.position = {-60, -50}, .size = {100, 60}, .anchor = TOP_RIGHT});
    const Widget& inset = Create(corner.object(), "Inset", {.size = {-20, -20}, .stretch = true});
    EXPECT_EQ(inset.screenRect(), (Rect{540, 1066, 80, 40}));

    // The scale follows the width, 640 / 320 = 2, and doubles both offset and size: the middle
    // moves to (520, 1036).
    canvas.referenceResolution = {320, 100};
    EXPECT_EQ(corner.screenRect(), (Rect{420, 976, 200, 120}));
    // A position set on the object is in screen pixels and is not scaled.
    corner.object().SetPosition({100, 60});
    EXPECT_EQ(corner.screenRect(), (Rect{0, 0, 200, 120}));
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenThePressEndsOnItAndNothingCoversIt) {
    Button& button = AddButton(page, {.size = {200, 100}});
    Create<Image>(button.object(), "Icon", {.size = {50, 50}});
    // The icon takes no clicks itself, so the tap goes to the button around it.
    play::Tap("Page/Button/Icon");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(WidgetCanvas::selected(), &button);
    EXPECT_FALSE(WidgetCanvas::IsOverWidget({320, 700}));

    Drag({320, 568}, {320, 700});
    button.interactable = false;
    play::Tap("Page/Button");
    button.interactable = true;
    // A fully transparent image still catches the touch.
    Create<Image>(page, "Cover", FILL).color = Color::Clear();
    play::Tap("Page/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonMayHideAndDestroyItsOwnCanvas) {
    // The counter from AddButton was added first, so it runs before the canvas goes away.
    AddButton(page, FILL).onClick.Add({&page, [this] {
                                           page.SetActive(false);
                                           page.Destroy();
                                       }});
    play::Tap("Page/Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Layer::At({320, 568}));
}

TEST_F(WidgetsTest, AScrollViewFollowsDragWheelAndBarAndADragIsNoClick) {
    auto& view = Create<ScrollView>(page, "View", {.size = {400, 400}});
    const Button& content = AddButton(view.object(), {.size = {400, 2400}});
    view.SetContent(*view.object().GetInChildren<Button>());
    auto& bar = Create<Scrollbar>(page, "Bar", {.position = {250, 0}, .size = {20, 400}});
    bar.view = &view;
    // With y up, bottom() is the edge opposite y, here the upper one: the content starts at its
    // top.
    EXPECT_EQ(content.screenRect().bottom(), view.screenRect().bottom());
    // The view ends at y 368. The content reaches below that, but what is cut off can't be
    // touched.
    EXPECT_FALSE(WidgetCanvas::IsOverWidget({320, 300}));

    Input::Post({Kind::Wheel, {320, 568}, -2});
    play::Frames();
    // Two notches scroll by 180 of the 2400 - 400 = 2000 hidden units.
    EXPECT_FLOAT_EQ(bar.value(), 1 - 180 / 2000.0f);

    Drag({320, 400}, {320, 600});
    const float released = bar.value();
    // The content coasts on after the release, by more than 0.05 * 2000 = 100 units.
    play::For(3);
    EXPECT_LT(released, 0.83f);
    EXPECT_LT(bar.value(), released - 0.05f);
    EXPECT_EQ(clicks, 0);

    Drag({570, 600}, {570, 0});
    EXPECT_EQ(content.screenRect().y, view.screenRect().y);
    play::Tap("Page/View");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AFieldTakesWholeCharactersWhileItIsSelected) {
    auto& field = Create<InputField>(page, "Field", {.size = {300, 80}});
    field.characterLimit = 3;
    // Nothing is selected yet, so this letter must not turn up in the field.
    Input::PostText("x");
    play::Tap("Page/Field");
    for (const char* typed : {"a", "关", "卡", "b"})
        Input::PostText(typed);
    // The limit of 3 has kept out the b, so this removes 卡 with all its bytes.
    Input::PostKey(Key::Backspace, true);
    play::PressBack();
    EXPECT_EQ(field.text, "a关");
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
}

} // namespace
} // namespace mirvel::widgets
