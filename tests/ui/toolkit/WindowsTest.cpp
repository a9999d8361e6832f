/*
 * Checks which element a touch lands on when windows overlap, and in what order the root stacks
 * them. The tests fill the root with screen-sized windows whose small faces stand apart, then
 * hit-test the centre of a face: getting the face back means its window can be touched, getting
 * something else means a shade or cover lies over it. The first test follows the shade as modal
 * windows are shown, hidden and raised. The second does the same for the modal wait cover. The
 * steps build on one another, so moving one changes what the later expectations mean.
 */
#include "engine/loop/Layer.h"
#include "tests/ui/toolkit/ToolkitTest.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using Windows = ToolkitTest;

// A screen-sized window with one square face at its own place on the screen.
class FaceWindow : public Window {
public:
    FaceWindow(std::string title, bool isModal, Vec2 at) {
        name = std::move(title);
        modal = isModal;
        SetSize(Screen::SIZE);
        face = Add<Graph>();
        face->DrawRect({100, 100}, "red");
        face->SetPosition(at);
    }

    Graph* face;
};

TEST_F(Windows, OneShadeLiesUnderTheTopmostModalWindowAndTheLastShownIsOnTop) {
    auto* lower = root.AddWindow(MakeOwned<FaceWindow>("lower", true, Vec2{0, 0}));
    auto* upper = root.AddWindow(MakeOwned<FaceWindow>("upper", true, Vec2{200, 0}));
    auto* tip = root.AddWindow(MakeOwned<FaceWindow>("tip", false, Vec2{400, 0}));
    // An invisible shade must still block, so the expectations on the lower window below hold with
    // a dim alpha of zero.
    upper->dimAlpha = 0;
    // A 100 by 100 face at {200, 0} is probed at {250, 50}, well clear of the faces at 0 and 400.
    const auto faceTaken = [&](FaceWindow* window) { return root.HitTest(window->face->RootBounds().center()); };
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Window* window : root.windows())
            names.push_back(window->name);
        return names;
    };

    lower->Show();
    upper->Show();
    tip->Show();
    EXPECT_THAT(order(), ElementsAre("lower", "upper", "tip"));
    EXPECT_EQ(root.GetTopWindow(), tip);
    EXPECT_NE(faceTaken(lower), lower->face) << "the shade under the upper window blocks the lower one";
    // Something must take the touch; null would mean that it fell through the shade.
    EXPECT_NE(faceTaken(lower), nullptr);
    EXPECT_EQ(faceTaken(upper), upper->face);
    EXPECT_EQ(faceTaken(tip), tip->face);

    // Closed and shown again in one call: on top again, and the shade follows it.
    upper->Hide();
    // With upper gone, lower is the topmost modal window and the shade moves beneath it.
    EXPECT_EQ(faceTaken(lower), lower->face);
    upper->Show();
    EXPECT_THAT(order(), ElementsAre("lower", "tip", "upper"));
    // The tip is not modal, yet it is shaded too now that a modal window lies above it.
    EXPECT_NE(faceTaken(tip), tip->face);
    EXPECT_NE(faceTaken(lower), lower->face);

    // A higher sorting order stays above what is shown later.
    tip->SetSortingOrder(1);
    // The lower window is still showing here; a second Show raises it above upper, but not above
    // the tip with its order of 1.
    lower->Show();
    EXPECT_THAT(order(), ElementsAre("upper", "lower", "tip"));
    EXPECT_EQ(faceTaken(lower), lower->face);
    EXPECT_NE(faceTaken(upper), upper->face);

    lower->Hide();
    upper->Hide();
    EXPECT_EQ(faceTaken(tip), tip->face);
    // The point is far below the faces, so this also shows that a window's empty area takes no
    // touch.
    EXPECT_EQ(root.HitTest({320, 900}), nullptr) << "no modal window, no shade";
}

TEST_F(Windows, TheModalWaitCoversEveryWindowAndIsMadeOnce) {
    Write("Wait", R"(<component id="w1" size="640,1136"/>)");
    ASSERT_TRUE(UIPackage::Add("UI/Test"));
    UIConfig::modalWaitUrl = "ui://testtestw1";
    auto* window = root.AddWindow(MakeOwned<FaceWindow>("window", false, Vec2{0, 0}));
    window->Show();
    root.ShowModalWait();
    // The point is the middle of the window's face, which would be hit if nothing covered it.
    const Element* cover = root.HitTest({50, 50});
    EXPECT_TRUE(root.modalWaiting());
    EXPECT_NE(cover, window->face);
    EXPECT_EQ(root.HitTest({320, 1000}), cover);

    auto* later = root.AddWindow(MakeOwned<FaceWindow>("later", true, Vec2{300, 300}));
    later->Show();
    EXPECT_EQ(root.HitTest({350, 350}), cover);
    EXPECT_EQ(root.GetTopWindow(), later) << "the cover is no window";

    root.CloseModalWait();
    // A second close in a row must do no harm.
    root.CloseModalWait();
    EXPECT_FALSE(root.modalWaiting());
    EXPECT_EQ(root.HitTest({350, 350}), later->face);
    UIPackage::Remove("Test");
    root.ShowModalWait();
    // Comparing with the pointer from the first wait shows that the same element is used again,
    // though its package is gone.
    EXPECT_EQ(root.HitTest({350, 350}), cover) << "the cover outlives its package";
    root.CloseModalWait();
    // The setting is static and would otherwise reach the tests that run after this one.
    UIConfig::modalWaitUrl.clear();
}

} // namespace
} // namespace mirvel
