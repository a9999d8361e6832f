/*
 * Lays small designs over the front page and compares the report of the screen check with the
 * flaws that each design should cause. A case builds its elements under the fixture, reads the
 * flaws whose path starts there, and empties the fixture so that the next case can use the same
 * names. The cases cover titles that crowd a neighbour and texts cut by a clipping parent, a list
 * or the screen. The last test repeats the clipping and screen checks with scene widgets on a
 * canvas of their own.
 */
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetCanvas.h"
#include "tests/flows/AppTest.h"
#include "tools/drive/runs/Runs.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The gallery's checks of where a text ends, on small designs laid over the front page.
class GalleryChecks : public AppTest {
protected:
    void SetUp() override {
        // The app has to run first, since the fixture is added to its UI root.
        player.Launch();
        fixture = UIRoot::inst().Add<Component>();
        fixture->name = "fixture";
        fixture->SetSize({640, 1136});
    }

    // A text of one line as wide as it needs, or in a box as the designs' titles are.
    static TextField& AddText(Component& parent, std::string name, Vec2 at, std::string text,
                              std::optional<Vec2> size = {}) {
        auto* field = parent.Add<TextField>();
        field->name = std::move(name);
        // The positions in the edge cases depend on this size. A text at x 200 in a box 300 wide,
        // for example, has 100 units before it is cut.
        field->SetFontSize(36);
        field->SetPosition(at);
        if (size) {
            field->SetSize(*size);
        } else {
            field->SetProperty("wrap", {"false"});
            field->SetAutoSize(TextField::AutoSize::Both);
        }
        field->SetText(std::move(text));
        return *field;
    }

    // The box is relative to the parent, and the element is returned so that a case can nest
    // others in it or change it.
    template <class T = Component>
    static T& AddBox(Component& parent, std::string name, Rect box) {
        auto* element = parent.Add<T>();
        element->name = std::move(name);
        element->SetPosition(box.origin());
        element->SetSize(box.size());
        return *element;
    }

    // The flaws of the fixture alone, whatever the front page beneath it shows.
    static std::vector<std::string> FixtureFlaws(std::string_view start = "root/fixture") {
        std::vector<std::string> flaws;
        for (std::string& flaw : drive::ScreenFlaws()) {
            // A flaw begins with the path of the text it is about, so the prefix picks out one
            // tree.
            if (flaw.starts_with(start))
                flaws.push_back(std::move(flaw));
        }
        return flaws;
    }

    // The one flaw that a case expects, or none; then the fixture is emptied for the next case.
    void ExpectFlaw(bool flaw, const std::string& line, std::string_view where) {
        // The whole list is compared, so a second, unexpected flaw fails the case too.
        EXPECT_EQ(FixtureFlaws(), flaw ? std::vector<std::string>{line} : std::vector<std::string>{}) << where;
        fixture->DisposeChildren();
    }

    Component* fixture = nullptr;
};

// The heading of a full screen as the coin screens have it: a title centred in 220 units, the coin pill to its right.
struct TitleCase {
    const char* title;
    const char* beside; // What lies 8 units to the right of the title's box.
    const char* flaw;   // The start of the one flaw; empty for none.
};

TEST_F(GalleryChecks, ATitleMustKeepClearOfTheControlsBesideIt) {
    // The title's box spans x 210 to 430 and the neighbour starts at 438, so the boxes are 8 units
    // apart in all the cases beside it. The short word passes and the long one does not: what
    // counts is the room the text takes. Of the neighbours, those hidden, untouchable, purely
    // pictorial or lying under the title do not count as crowded.
    const TitleCase cases[] = {
        {"Settings", "pill", ""},
        {"Einstellungen", "pill", "root/fixture/bar/txtTitle crowds root/fixture/bar/frmCoin"},
        {"Einstellungen", "button", "root/fixture/bar/txtTitle crowds root/fixture/bar/btnNext"},
        {"Einstellungen", "hidden button", ""},
        {"Einstellungen", "withdrawn button", ""},
        {"Einstellungen", "plain picture", ""},
        {"Einstellungen", "ground under the title", ""},
        {"Einstellungen", "button over the whole bar", ""},
    };
    for (const auto& [title, beside, flaw] : cases) {
        Component& bar = AddBox(*fixture, "bar", {0, 0, 640, 136});
        const Rect right{438, 42, 170, 64};
        // As a string_view the kind is compared by its characters; two const char pointers would
        // be compared by address.
        const std::string_view kind = beside;
        // The pill is a plain component with a button inside, and the flaw names the pill, not the
        // button. A kind without a branch of its own ends in the last one, the button over the
        // whole bar.
        if (kind == "pill")
            AddBox<Button>(AddBox(bar, "frmCoin", right), "btnAddCoin", {11, 10, 44, 44});
        else if (kind == "button")
            AddBox<Button>(bar, "btnNext", right);
        else if (kind == "hidden button")
            AddBox<Button>(bar, "btnNext", right).SetVisible(false);
        else if (kind == "withdrawn button")
            AddBox<Button>(bar, "btnNext", right).SetTouchable(false);
        else if (kind == "plain picture")
            AddBox<Graph>(bar, "imgStar", right);
        else if (kind == "ground under the title")
            AddBox<Button>(bar, "imgTitleBg", {210, 42, 220, 64});
        else
            AddBox<Button>(bar, "btnBar", {0, 0, 640, 136});
        AddText(bar, "txtTitle", {210, 42}, title, Vec2{220, 64});

        const std::vector<std::string> flaws = FixtureFlaws();
        // An empty string has the terminator as its first character, which selects the branch that
        // expects no flaw.
        if (*flaw)
            EXPECT_THAT(flaws, ElementsAre(testing::StartsWith(flaw))) << title << " beside a " << beside;
        else
            EXPECT_THAT(flaws, IsEmpty()) << title << " beside a " << beside;
        fixture->DisposeChildren();
    }
}

TEST_F(GalleryChecks, AButtonsOwnTitleIsNoWindowTitle) {
    auto& button = AddBox<Button>(*fixture, "btnPlay", {100, 100, 300, 96});
    // The icon starts at x 240 and the title's box ends at 24 + 250 = 274, so they overlap by 34
    // units, which is allowed within one button.
    AddBox<Graph>(button, "icon", {240, 24, 48, 48});
    AddText(button, "title", {24, 16}, "Weitermachen", Vec2{250, 64});
    EXPECT_THAT(FixtureFlaws(), IsEmpty());
}

struct EdgeCase {
    const char* where;
    Vec2 at; // Of a line as wide as it needs, in the clipping box or on the screen.
    bool flaw;
};

TEST_F(GalleryChecks, ATextMustNotRunPastAClippingParent) {
    // The box is 300 by 120. At y 95 the text has 25 units left, too few for its font size of 36;
    // at x 400 it lies wholly outside and is not cut in two, so it is no flaw.
    const EdgeCase cases[] = {
        {"inside", {10, 10}, false},
        {"past the right side", {200, 10}, true},
        {"past the bottom", {10, 95}, true},
        {"wholly outside, as a panel that waits", {400, 10}, false},
    };
    for (const auto& [where, at, flaw] : cases) {
        Component& clip = AddBox(*fixture, "clip", {20, 300, 300, 120});
        clip.clipped = true;
        AddText(clip, "txtName", at, "Spielstand");
        ExpectFlaw(flaw, "root/fixture/clip/txtName runs past root/fixture/clip: Spielstand", where);
    }
}

TEST_F(GalleryChecks, AListCutsAcrossButOnlyScrollsAlongItsAxis) {
    // At y 90 the text has 30 of the list's 120 units left, but the player can scroll to the rest.
    // Nothing scrolls sideways, so x 200 stays a flaw.
    const EdgeCase cases[] = {
        {"half scrolled away", {10, 90}, false},
        {"past the side", {200, 10}, true},
    };
    for (const auto& [where, at, flaw] : cases) {
        Component& list = AddBox(*fixture, "list", {100, 300, 300, 120});
        list.MakeScrollable(ScrollAxis::Vertical);
        AddText(list, "txtName", at, "Spielstand");
        // Content 400 high in a view of 120 gives the list something to scroll.
        AddBox<Graph>(list, "filler", {0, 0, 300, 400});
        ExpectFlaw(flaw, "root/fixture/list/txtName runs past root/fixture/list: Spielstand", where);
    }
}

TEST_F(GalleryChecks, ATextMustNotRunPastTheScreen) {
    // The screen is 640 units wide, so a text at x 560 has 80 left, while one at 700 starts beyond
    // the edge and is not cut.
    const EdgeCase cases[] = {
        {"inside", {400, 500}, false},
        {"past the right edge", {560, 500}, true},
        {"past the top", {300, -20}, true},
        {"wholly off the screen", {700, 500}, false},
    };
    for (const auto& [where, at, flaw] : cases) {
        AddText(*fixture, "txtName", at, "Einstellungen");
        ExpectFlaw(flaw, "root/fixture/txtName runs past the screen: Einstellungen", where);
    }
}

TEST_F(GalleryChecks, ASceneTextMustNotRunPastAClippingWidgetOrTheScreen) {
    SceneObject& canvas = widgets::WidgetCanvas::Create("sceneFixture", 10).object();
    auto& clip = widgets::Create<widgets::Widget>(canvas, "clip", {.size = {300, 120}});
    clip.clipsChildren = true;
    const auto addText = [](SceneObject& parent, std::string name, Vec2 at, std::string text) {
        // The box has no width, so an overrun can come only from the extent of the text itself.
        widgets::Create<widgets::Text>(parent, std::move(name), {.position = at, .size = {0, 60}}).text =
            std::move(text);
    };
    addText(clip.object(), "txtInside", {0, 0}, "Spiel");
    // Positions count from the middle here: x 150 is the right edge of a clip 300 wide, so the
    // text straddles it.
    addText(clip.object(), "txtPast", {150, 0}, "Spielstand");
    addText(clip.object(), "txtHidden", {400, 0}, "Spielstand");
    addText(canvas, "txtEdge", {300, 0}, "Einstellungen");
    EXPECT_THAT(FixtureFlaws("sceneFixture"),
                testing::UnorderedElementsAre("sceneFixture/clip/txtPast runs past sceneFixture/clip: Spielstand",
                                              "sceneFixture/txtEdge runs past the screen: Einstellungen"));
}

} // namespace
} // namespace mirvel
