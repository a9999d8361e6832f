/*
 * Sends a finger through the toolkit and checks which element answers, in what order the callbacks
 * come and what happens when a callback disposes its own component. Finger steps one frame for
 * each event, and the notes list records the sequence. The disposal test tries the same teardown
 * from a click, a tween and a routine. NotingWindow writes to the same notes to show how nested
 * windows are built and stacked.
 */
#include "engine/loop/Routine.h"
#include "tests/ui/toolkit/ToolkitTest.h"
#include "ui/toolkit/motion/SwipeGesture.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Touch = ToolkitTest;

constexpr const char* TWO_SQUARES = R"(<component size="400,200">
  <rect name="left" size="100,100"/>
  <rect name="right" xy="200,0" size="100,100"/>
</component>)";

TEST_F(Touch, APressStaysWithItsElementEvenWhenThatIsHidden) {
    Component& screen = Show(TWO_SQUARES);
    Element& left = *screen.GetChild("left");
    left.onTouchBegin.Add({&left, [&] { left.SetVisible(false); }});
    screen.onTouchBegin.Add(Note("bubbled"));
    left.onTouchMove.Add(Note("move"));
    left.onTouchEnd.Add(Note("end"));
    left.onClick.Add(Note("click"));
    screen.GetChild("right")->onRollOver.Add(Note("over"));

    // The press hides left, yet left still gets the move and the end, because the press belongs to
    // it. No click follows, and the later tap finds left hidden and notes nothing.
    Finger(Kind::Press, {50, 50});
    Finger(Kind::Move, {250, 50});
    Finger(Kind::Release, {250, 50});
    Tap({50, 50});
    EXPECT_THAT(notes, ElementsAre("bubbled", "over", "move", "end"));
}

TEST_F(Touch, HitsFollowTransformsAndMasks) {
    Component& screen = Show(R"(<component size="640,1136">
      <rect name="turned" xy="100,100" size="100,20" anchor="0" rotation="90" scale="2,-1"/>
      <group name="window" xy="300,300" size="100,100" mask="notch">
        <rect name="pane"/>
        <polygon name="notch" points="0,0 100,0 100,100 50,20 0,100"/>
      </group>
    </component>)");
    // The scale makes the rect 200 long and flips it, and the turn then lays it over x 100 to 120
    // and y 100 to 300. Without the flip it would cover x 80 to 100, where the next point must
    // miss.
    EXPECT_EQ(root.HitTest({110, 290}), screen.GetChild("turned"));
    EXPECT_EQ(root.HitTest({90, 290}), nullptr);
    EXPECT_EQ(root.HitTest({350, 310}), screen.GetChild("pane"));
    // Inside the window this point is (50, 80), in the notch that rises to (50, 20). Reversing the
    // mask swaps inside and outside.
    EXPECT_EQ(root.HitTest({350, 380}), nullptr);
    screen.GetChild<Group>("window")->SetMaskReversed(true);
    EXPECT_EQ(root.HitTest({350, 380}), screen.GetChild("pane"));
    screen.SetEnabled(false);
    EXPECT_EQ(root.HitTest({350, 380}), nullptr);
}

TEST_F(Touch, ADragKeepsTheWholeElementInBoundsAndCancelsTheClick) {
    Element& left = *Show(TWO_SQUARES).GetChild("left");
    left.draggable = true;
    // A height of 0 holds y at 0. The right limit is 250 less the element's own 100, so a pull to
    // 450 stops at 150.
    left.dragBounds = Rect{0, 0, 250, 0};
    left.onClick.Add(Note("click"));
    left.onDragEnd.Add(Note("dropped"));
    Finger(Kind::Press, {50, 50});
    Finger(Kind::Move, {80, 60});
    EXPECT_EQ(left.position(), Vec2(30, 0));
    Finger(Kind::Release, {500, 60});
    EXPECT_EQ(left.position(), Vec2(150, 0));
    EXPECT_THAT(notes, ElementsAre("dropped"));
}

TEST_F(Touch, ASwipeActsOnlyBeyondItsDistance) {
    SwipeGesture swipe(*Show(TWO_SQUARES).GetChild("left"));
    swipe.actionDistance = 30;
    swipe.onAction.Add(Note("action"));
    // 80 is exactly 30 away and does nothing; 81 is 31 away and acts.
    for (const float end : {80.0f, 81.0f}) {
        Finger(Kind::Press, {50, 50});
        Finger(Kind::Release, {50, end});
    }
    EXPECT_THAT(notes, ElementsAre("action"));
}

TEST_F(Touch, AListSelectsBeforeItTellsAndScrollingIsNoClick) {
    Write("Row", R"(<component extends="button" mode="radio" size="200,50"/>)");
    List& list =
        *Show(R"(<component size="200,200"><list name="list" item="Row" gap="0,-10" scroll="vertical"/></component>)")
             .GetChild<List>("list");
    list.SetNumItems(30);
    list.GetChildAt(0)->SetVisible(false);
    list.onClickItem.Add(
        {&list, [&](UIEvent& event) { notes.push_back(fmt::format("{}={}", event.index, list.selectedIndex())); }});
    // Rows lie 40 apart, so y 105 is in row 2, from 80 to 130; the hidden row 0 keeps its place.
    Tap({100, 105});

    Finger(Kind::Press, {100, 150});
    Finger(Kind::Move, {100, 130});
    Finger(Kind::Release, {100, 110});
    Step(60);
    EXPECT_GT(list.scrollPane()->distance(), 100) << "it coasts on";
    EXPECT_THAT(notes, ElementsAre("2=2"));

    const Element* reused = list.GetChildAt(2);
    // Three rows are 2 * 40 + 50 = 130 high and fit into 200, so the scroll goes back to 0. Row 2
    // is still the same object and still selected.
    list.SetNumItems(3);
    EXPECT_EQ(list.GetChildAt(2), reused);
    EXPECT_TRUE(list.GetChildAt<Button>(2)->selected());
    EXPECT_EQ(list.scrollPane()->distance(), 0);
}

// The sanitizers judge this one: each way in disposes the running component, its parent and a later listener.
enum class WayIn { Handler, Tween, Routine };
void PrintTo(WayIn way, std::ostream* out) {
    *out << EnumName(way);
}
class Disposal : public ToolkitTest, public testing::WithParamInterface<WayIn> {};

Routine RunNextFrame(Action action) {
    co_await NextFrame();
    action();
    // The teardown has disposed the owner by now, so this wait must never end.
    co_await NextFrame();
    ADD_FAILURE() << "resumed after its owner was disposed";
}

TEST_P(Disposal, IsSafeFromInside) {
    Component& screen = Show(TWO_SQUARES);
    Component& bystander = *root.Add<Component>();
    Element* left = screen.GetChild("left");
    const Weak<Element> handle = left;
    // Screen is disposed twice, and left and screen are used afterwards: both must stay usable
    // until the callback returns, and the last note proves that it got there.
    const Action teardown{left, [&] {
                              left->Dispose();
                              screen.Dispose();
                              screen.Dispose();
                              bystander.Dispose();
                              left->SetX(screen.GetChild("right")->x());
                              notes.push_back("went on");
                          }};
    // It belongs to bystander, which the teardown disposes first, so its note must not appear.
    const Action later{&bystander, Note("later").function};
    if (GetParam() == WayIn::Handler) {
        left->onClick.Add({left, [teardown] { teardown(); }});
        left->onClick.Add({&bystander, Note("later").function});
    } else if (GetParam() == WayIn::Tween) {
        left->TweenX(1, {}).OnComplete(teardown);
        Tween::After(0, later);
    } else {
        StartRoutine(left, RunNextFrame(teardown));
        StartRoutine(&bystander, RunNextFrame(later));
    }
    Tap({50, 50});
    Step(3);
    EXPECT_THAT(notes, ElementsAre("went on"));
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Disposal, testing::Values(WayIn::Handler, WayIn::Tween, WayIn::Routine),
                         [](const auto& way) { return std::string(EnumName(way.param)); });

// Notes the steps of its life, and does something of the test's choosing while it is built.
class NotingWindow : public Window {
public:
    NotingWindow(std::vector<std::string>& notes, std::string title, Action whileBuilding = {})
        : _notes(notes), _whileBuilding(std::move(whileBuilding)) {
        name = std::move(title);
        modal = true;
    }

private:
    void OnInit() override {
        Add<Component>()->onAddedToStage.Add({this, [this] { _notes.push_back(name + " on stage"); }});
        // An empty Action can be called and does nothing, which is the case for inner.
        _whileBuilding();
        _notes.push_back(name + " built");
    }
    void OnHide() override { _notes.push_back(name + " hidden"); }

    std::vector<std::string>& _notes;
    Action _whileBuilding;
};

TEST_F(Touch, AWindowOpenedFromAnotherOnesInitLiesOnTopAndBlocksIt) {
    Window* inner = root.AddWindow(MakeOwned<NotingWindow>(notes, "inner"));
    Window* outer = root.AddWindow(MakeOwned<NotingWindow>(notes, "outer", Action{inner, &Window::Show}));
    Graph* face = outer->Add<Graph>();
    face->DrawRect({100, 100}, "red");
    // Outer's init shows inner, so inner is built and on stage first, yet it must end up above
    // outer, and being modal it keeps the finger from face. Showing it again later does not build
    // it again.
    outer->Show();
    EXPECT_EQ(root.GetTopWindow(), inner);
    EXPECT_NE(root.HitTest({50, 50}), face);

    inner->Hide();
    EXPECT_EQ(root.HitTest({50, 50}), face);
    inner->Show();
    EXPECT_THAT(notes, ElementsAre("inner built", "inner on stage", "outer built", "outer on stage", "inner hidden",
                                   "inner on stage"));
}

} // namespace
} // namespace mirvel
