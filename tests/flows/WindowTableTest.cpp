/*
 * Checks the windows and their packages against one table. The first test walks the table, opens
 * each window from the lobby by its road and compares what opened with the row, then makes sure
 * that ids outside the table have no window info. The second builds every component that names a
 * class in the packages the table mentions, and looks up each named part of its design. A new
 * window therefore needs a row here, and the fixed counts have to follow.
 */
#include <cxxabi.h>

#include "framework/loading/UITool.h"
#include "framework/windows/WindowExtend.h"
#include "framework/windows/WindowInfo.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GotoManager.h"
#include "tests/flows/AppTest.h"
#include "ui/toolkit/package/PackageItem.h"
#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {
namespace {

using enum FitScreen;

// One expected window. An id may stand in one row only, since the closing check looks for exactly
// one.
struct WindowCase {
    WindowId id;
    std::string_view package;
    // Compared with the fitType of the opened window, not with its table of information.
    FitScreen fit;
    bool modal;
    std::string_view road = ""; // From the home page; a window without one takes no values and is simply opened.
};

// Names for the bare bool, so that a row can be read without counting its fields.
constexpr bool MODAL = true;
constexpr bool PLAIN = false;

// clang-format off
constexpr WindowCase WINDOWS[] = {
    {WindowId::LOBBY, "Lobby", FullScreen, MODAL, "wait 0"},
    {WindowId::FINISH, "Common", FullScreen, MODAL, "join PLUMBER EASY 1; win"},
    {WindowId::ASK, "Common", Center, MODAL},
    {WindowId::CONFIRM, "Common", Center, MODAL},
    {WindowId::SIGN_IN, "Common", Center, MODAL},
    {WindowId::PURCHASE, "Common", FullScreen, MODAL},
    {WindowId::COIN_MOVE, "Common", Center, PLAIN},
    {WindowId::SCORE, "Common", FullScreen, PLAIN},
    {WindowId::SETTING, "Common", FullScreen, PLAIN},
    {WindowId::LANGUE, "Common", Center, MODAL},
    {WindowId::COIN_ACHIEVE, "Common", Center, MODAL, "reward 5"},
    {WindowId::AD_EARN_COIN, "Common", Center, MODAL},
    {WindowId::AD_BREAK, "Common", FullScreen, MODAL, "open AD_BREAK scn_insert_awake"},
    {WindowId::USE_TIP_EFFECT, "Common", FullScreen, MODAL, "hint-effect"},
    {WindowId::RATE_US, "Common", FullScreen, PLAIN, "rate-us"},
    {WindowId::CONTACT_US, "Common", Center, MODAL},
    {WindowId::NEW_GIFT_PACKAGE, "Common", Center, MODAL},

    {WindowId::LB_GAME_MODE, "Lobby", FullScreen, MODAL, "tap LOBBY/PLUMBER"},
    {WindowId::LB_GAME_STAGE, "Lobby", FullScreen, MODAL, "join PLUMBER EASY 2; back"},
    {WindowId::LB_GAME_MODE_UNLOCK, "Lobby", Center, MODAL, "tap LOBBY/PLUMBER; await top LB_GAME_MODE; tap LB_GAME_MODE/HARD"},
    {WindowId::GAME_UNLOCK, "Lobby", Center, MODAL, "tap LOBBY/MOONIE"},
    {WindowId::GAME_OPEN, "Lobby", Center, MODAL, "pref-text NeedShowGameOpen [5]; join PLUMBER EASY 2; tap PLUMBER_MAIN/btnHome"},
    {WindowId::LB_EXTEND_GAME_ACTIVE, "Lobby", Center, MODAL, "pass FLOW HARD 40; join FLOW HARD 40; win; await top FINISH; wait 0.4; tap FINISH/btnNextStage"},
    {WindowId::LB_GAME_MODE_ALL_PASS, "Lobby", Center, MODAL},
    {WindowId::LB_CONTINUE_GAME, "Lobby", Center, MODAL},
    {WindowId::LB_SEVENT_REWARD, "Lobby", Center, MODAL},
    {WindowId::ROULETTE, "Lobby", FullScreen, MODAL},
    {WindowId::ROULETTE2, "Lobby", FullScreen, MODAL},
    {WindowId::ROULETTE3, "Lobby", FullScreen, MODAL},
    {WindowId::ROULETTE_REWARD, "Lobby", Center, MODAL, "wheel-prize 0"},
    {WindowId::MISSION, "Mission", Center, MODAL},
    {WindowId::BRAIN, "Brain", FullScreen, MODAL},
    {WindowId::BRAIN_ADD_EFFECT, "Brain", FullScreen, MODAL, "brain-effect LOGIC"},
    {WindowId::BRAIN_TIP, "Brain", Center, MODAL},
    {WindowId::BRAIN_RANK, "Brain", Center, MODAL},

    {WindowId::SUDOKU, "Sudoku", FullScreen, MODAL, "join SUDOKU NORMAL 7"},
    {WindowId::SUDOKU_TIP, "Sudoku", Center, MODAL, "join SUDOKU NORMAL 8; wait 2; tap SUDOKU/comAdTips"},
    {WindowId::SUDOKU_STOP, "Sudoku", FullScreen, PLAIN, "join SUDOKU NORMAL 9; wait 1; tap SUDOKU/lblTimer"},
    {WindowId::PLUMBER_MAIN, "Plumber", FullScreen, MODAL, "join PLUMBER EASY 6"},
    {WindowId::COLORFILL_MAIN, "ColorFill", FullScreen, MODAL, "join COLOR_FILL EASY 6"},
    {WindowId::FILL_ONE_LINE, "FillOneLine", FullScreen, MODAL, "join FILL_ONE_LINE EASY 6"},
    {WindowId::MAZE_DASH, "MazeDash", FullScreen, MODAL, "join MAZE_DASH EASY 6"},
    {WindowId::ESCAPE, "Escape", FullScreen, MODAL, "join ESCAPE EASY 6"},
    {WindowId::MOONIE, "Moonie", FullScreen, MODAL, "join MOONIE EASY 6"},
    {WindowId::TANGRAM, "Tangram", FullScreen, MODAL, "join TANGRAM EASY 6"},
    {WindowId::BLOCK_RECT, "Block", FullScreen, MODAL, "join BLOCK NORMAL 6"},
    {WindowId::BLOCK_HEXES, "Block", FullScreen, MODAL, "join BLOCK EASY 2"},
    {WindowId::FOLDING_BLOCKS_GAME, "FoldingBlocks", FullScreen, PLAIN, "join FOLDING_BLOCKS EASY 6"},
    {WindowId::OL_PLAY, "OneLine", FullScreen, MODAL, "join ONE_LINE EASY 6"},
    {WindowId::ONE_LINE_CURVE, "OneLineCurve", FullScreen, MODAL, "join ONE_LINE_CURVE EASY 6"},
    {WindowId::WEAVE_LINE, "WeaveLine", FullScreen, MODAL, "join WEAVE_LINE EASY 6"},
    {WindowId::FLOW_RECT, "Flow", FullScreen, MODAL, "join FLOW EASY 6"},
    {WindowId::FLOW_HEXES, "Flow", FullScreen, MODAL, "join FLOW_EXTEND ELITE 20"},

    {WindowId::COLORFILL_EDIT, "ColorFill", Center, PLAIN},
    {WindowId::MAZE_DASH_EDITOR, "MazeDash", FullScreen, PLAIN},
    {WindowId::TANGRAM_EDITOR, "Tangram", FullScreen, MODAL},
    {WindowId::PRELOAD, "Preload", FullScreen, PLAIN, "open LANGUE; tap LANGUE/lstLangue/zh_CN"},
};
// clang-format on

std::string ClassOf(const Element& element) {
    // For a reference to a polymorphic type, typeid gives the class of the object itself, which is
    // what the test needs. The demangled name comes from malloc, so it must go back through
    // std::free and not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(element).name(), nullptr, nullptr, nullptr), &std::free);
    // The text is copied into the returned string before the buffer is freed.
    return name.get();
}

// The look-ups that fill a class's fields. The children of a group count as the component's own.
void ExpectPartsFound(const Component& component, const DesignNode& design, const std::string& where) {
    // Walks the design and not the built component, so a part that is in the design but was never
    // built shows up.
    for (const DesignNode& node : design.children) {
        const std::string* name = node.Find("name");
        // There is no continue after the descent: a group that has a name of its own is looked up
        // as a child too.
        if (node.tag == "group")
            ExpectPartsFound(component, node, where);
        // A part without a name can't be asked for by name.
        if (!name)
            continue;
        // Controllers and transitions have look-ups of their own; whatever carries another tag has
        // to be a child.
        const bool found = node.tag == "controller"   ? component.GetController(*name) != nullptr
                           : node.tag == "transition" ? component.GetTransition(*name) != nullptr
                                                      : component.GetChild(*name) != nullptr;
        // An expectation and not an assertion, so one run names every missing part.
        EXPECT_TRUE(found) << where << " lacks " << *name;
    }
}

using WindowTable = AppTest;

TEST_F(WindowTable, EveryWindowOpensAndTheOtherIdsHaveNone) {
    // No shipped stage of the blocks has hexagons.
    Play(R"(resource-edit GameLevelData/Block/1.json "levelType\\\":0" "levelType\\\":2"; launch)");
    // The app is launched once for the whole table, not once per row, so what a road changes in
    // progress or settings can still be there for later rows. Mind this when rows are moved.
    for (const WindowCase& row : WINDOWS) {
        // Puts the window's name on each failure below, which would otherwise show only the line.
        SCOPED_TRACE(EnumName(row.id));
        // Roads are written from the home page, so each row has to start there.
        GotoManager::GotoLobby();
        // The lobby is already open at this point. Its road only waits, because an empty one would
        // open it again.
        Play(row.road.empty() ? fmt::format("open {}", row.id) : std::string(row.road));
        player.WaitForWindow(row.id);
        const WindowExtend& window = *WindowManager::GetWindow(row.id);
        EXPECT_EQ(window.windowInfo().packageName, row.package);
        EXPECT_EQ(window.fitType, row.fit);
        EXPECT_EQ(window.modal, row.modal);
        // Two more frames give the new window time to update before its errors are looked for.
        player.Step(2);
        // Checked within the loop, so that an error is laid to the window that caused it.
        player.RequireNoErrors();
    }

    EXPECT_EQ(std::size(WINDOWS), 57u);
    for (const WindowId id : EnumValues<WindowId>()) {
        // Exactly one, so a row entered twice fails as well: its id counts as not listed although
        // the window has its info.
        const bool listed = std::ranges::count(WINDOWS, id, &WindowCase::id) == 1;
        // Works both ways: a window missing from the table fails, and so does a row whose window
        // isn't registered.
        EXPECT_EQ(WindowManager::GetWindowInfo(id) != nullptr, listed) << EnumName(id);
    }
}

TEST_F(WindowTable, EveryComponentIsBuiltAsItsClassAndFindsItsParts) {
    player.Launch();
    // Many windows share a package, and the set has each one visited once.
    std::set<std::string_view> packages;
    for (const WindowCase& row : WINDOWS)
        packages.insert(row.package);

    int classes = 0;
    for (const std::string_view package : packages) {
        // Components can be listed and built only from a loaded package.
        ASSERT_TRUE(UITool::LoadUIPackage(package));
        for (const std::string& url : UIPackage::ComponentsOf(package)) {
            const auto item = UIPackage::FindItem(url);
            const std::string* className = item->design.Find("class");
            // A component without a class of its own has no fields to fill.
            if (!className)
                continue;
            const Owned<Component> component = UIPackage::Create(url);
            // Stops here on null, since the next two checks use the component.
            ASSERT_TRUE(component) << url;
            // Only the end is compared, because the outer namespaces differ from the design's
            // names: UI::Common::UIAdaptiveAdFrame matches the package Common and the class
            // UIAdaptiveAdFrame.
            EXPECT_THAT(ClassOf(*component), testing::EndsWith(fmt::format("{}::{}", package, *className)));
            ExpectPartsFound(*component, item->design, *className);
            ++classes;
        }
    }
    EXPECT_EQ(packages.size(), 19u);
    // A lower bound: new classes may come, but a walk that finds too few must not pass.
    EXPECT_GE(classes, 306);
}

} // namespace
} // namespace mirvel
