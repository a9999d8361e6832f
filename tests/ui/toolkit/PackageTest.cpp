/*
 * Builds components from XML items of the package Test and reads back what pages, layouts,
 * relations, bindings and strings made of them. Items that a screen uses are written before Show,
 * which writes Screen and creates it. Faulty XML is judged by its log lines or by the error that
 * Add returns.
 */
#include "tests/ui/toolkit/ToolkitTest.h"
#include "ui/toolkit/controls/UBBParser.h"

namespace mirvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Packages = ToolkitTest;

TEST_F(Packages, PagesSetPropertiesAndDriveNestedControllers) {
    Write("Lamp", R"(<component size="10,10"><controller name="power" pages="off,on"/></component>)");
    // The lamp is shown on busy and done, moves to 50 on done, and takes its power page by the
    // index of the state: idle off, busy on, done off.
    Component& screen = Show(R"(<component size="100,100">
      <controller name="state" pages="idle,busy,done"/>
      <use name="lamp" src="Lamp" xy="5,5" show="state:busy,done">
        <on page="state:done" x="50"/>
        <by controller="state" power.page="off|on|off"/>
      </use>
    </component>)");
    Controller& state = *screen.GetController("state");
    Component& lamp = *screen.GetChild<Component>("lamp");
    const auto look = [&](std::string_view page) {
        state.SetSelectedPage(page);
        return fmt::format("{} {} {}", lamp.IsShown(), lamp.x(), lamp.GetController("power")->selectedPage());
    };
    EXPECT_EQ(look("done"), "true 50 off");
    EXPECT_EQ(look("busy"), "true 5 on");
    // With an unknown page no condition holds, so the lamp hides and x returns to 5.
    EXPECT_EQ(look("unknown"), "false 5 off");
}

TEST_F(Packages, APageStartsItsTransitionAndAnotherStopsIt) {
    Component& screen = Show(R"(<component size="100,100">
      <controller name="state" pages="idle,busy"/>
      <rect name="dot" size="10,10"/>
      <transition name="pulse" times="endless"><tween target="dot" seconds="1" x="0 > 50"/></transition>
      <on page="state:busy" pulse.play="true"/>
    </component>)");
    Controller& state = *screen.GetController("state");
    const Transition& pulse = *screen.GetTransition("pulse");
    EXPECT_FALSE(pulse.playing());
    state.SetSelectedPage("busy");
    Step(30);
    EXPECT_TRUE(pulse.playing());
    EXPECT_GT(screen.GetChild("dot")->x(), 0);
    state.SetSelectedPage("idle");
    EXPECT_FALSE(pulse.playing());
}

TEST_F(Packages, AGridWrapsFitsAndScrollsToAnItem) {
    Write("Cell", R"(<component size="50,40"/>)");
    List& grid = *Show(R"(<component size="200,100">
      <list name="grid" size="170,100" item="Cell" layout="grid" gap="10,5" scroll="vertical"/>
    </component>)")
                      .GetChild<List>("grid");
    grid.SetNumItems(10);
    const auto place = [&](int index) { return grid.GetChildAt(index)->position(); };
    // Cells lie 60 apart across and 45 down. Three of them need 3 * 50 + 2 * 10 = 170, which just
    // fits.
    EXPECT_EQ(place(2), Vec2(120, 0));
    EXPECT_EQ(place(3), Vec2(0, 45)) << "a fourth cell does not fit in 170";
    EXPECT_EQ(place(9), Vec2(0, 135));

    grid.SetColumnCount(2);
    EXPECT_EQ(place(3), Vec2(60, 45));
    EXPECT_FALSE(grid.IsItemInView(9));
    grid.ScrollToView(9);
    EXPECT_TRUE(grid.IsItemInView(9));
    // Ten items in two columns make five rows: 2 * 50 + 10 = 110 wide and 5 * 40 + 4 * 5 = 220
    // high.
    grid.ResizeToFit();
    EXPECT_EQ(grid.size(), Vec2(110, 220));
}

TEST_F(Packages, ChildrenFollowASizeGivenByTheUser) {
    Write("Plate", R"(<component size="100,100">
      <rect name="face" inset="10"/>
      <rect name="dot" size="20,20" center="parent"/>
      <rect name="tag" xy="80,0" size="20,20" follow="right"/>
    </component>)");
    // Plate is laid out 100 wide and gets 300. The dot is centred at (300 - 20) / 2 = 140, and the
    // tag moves right by 200 to 280, where it stays once its relation is gone.
    Component& plate = Show(R"(<component base="Plate" size="300,100"/>)");
    EXPECT_EQ(plate.GetChild("face")->box(), (Rect{10, 10, 280, 80}));
    EXPECT_EQ(plate.GetChild("dot")->x(), 140);
    plate.GetChild("tag")->RemoveRelation(plate, Relation::Right);
    plate.SetWidth(400);
    EXPECT_EQ(plate.GetChild("tag")->x(), 280);
}

struct Badge : Component {
    // The package id testtest followed by the item id b1.
    static constexpr const char* URL = "ui://testtestb1";
};

TEST_F(Packages, BindingsAndComponentsOutliveTheirPackage) {
    UIPackage::Bind<Badge>();
    Write("Badge", R"(<component id="b1" size="90,30"><text name="word" text="Next"/></component>)");
    const Component& english = Show(R"(<component><use name="badge" src="Badge"/></component>)");

    ASSERT_TRUE(UIPackage::SetStrings(R"(<strings><string original="Next">Weiter</string></strings>)"));
    // Once the package is read again with these strings, a new badge says Weiter, while the one
    // built before keeps Next.
    ASSERT_TRUE(UIPackage::Add("UI/Test"));
    EXPECT_EQ(UIPackage::Create<Badge>(Badge::URL)->GetChild<TextField>("word")->text(), "Weiter");
    EXPECT_EQ(english.GetChild<Badge>("badge")->GetChild<TextField>("word")->text(), "Next");
    // The strings are not tied to this test's objects, so they are emptied again for the tests
    // that follow.
    ASSERT_TRUE(UIPackage::SetStrings("<strings/>"));
}

TEST_F(Packages, EachMistakeIsOneLineWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<rect size="1,wide"/>)", "not a number"},
        {R"(<rect colour="red"/>)", "no property colour"},
        {R"(<rect color="mauve"/>)", "not a colour"},
        {R"(<image src="nothing"/>)", "not a picture"},
        {R"(<rect show="missing:1"/>)", "not a controller"},
        {R"(<blob/>)", "<blob>"},
        {R"(<transition name="t"><tween x="1"/></transition>)", "two or more keys"},
    };
    for (const auto& [element, complaint] : cases) {
        log.errors.clear();
        // The element sits on the second line of Screen.xml, and the rect after it must still be
        // built.
        EXPECT_TRUE(Show(fmt::format("<component>\n{}\n<rect name='rest'/></component>", element)).GetChild("rest"));
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Screen.xml:2"), HasSubstr(complaint))));
    }
}

TEST_F(Packages, ABrokenPackageIsRefused) {
    Write("Loop", R"(<component><use src="Loop"/></component>)");
    // A loop is logged but still gives an object, whereas a torn file makes Add fail.
    EXPECT_TRUE(UIPackage::CreateObject("ui://Test/Loop"));
    EXPECT_THAT(log.errors.at(0), HasSubstr("contains itself"));

    Write("Torn", "<component>\n<rect></component>");
    EXPECT_THAT(UIPackage::Add("UI/Test").error(), HasSubstr("Torn.xml:2"));
    EXPECT_THAT(UIPackage::Add("UI/Nowhere").error(), HasSubstr("no package"));
}

TEST_F(Packages, RichTextKeepsWhatIsNoTag) {
    // [1] and the last bracket are kept as text, and the second closing tag is dropped.
    const std::vector<TextSpan> spans = UBBParser().Parse("a[1] [color=#FF0000]b[/color][/color]c[");
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(spans[0].text + spans[1].text + spans[2].text, "a[1] bc[");
    EXPECT_EQ(spans[1].color, Color::Rgb(0xFF0000));
    EXPECT_FALSE(spans[2].color);
}

} // namespace
} // namespace mirvel
