/*
 * Builds designs from the UI packages and checks the names, page numbers, child places and timings
 * that code relies on, so that an edit to a design can't break that code unnoticed. Each test
 * starts from a launched app with the Common and Lobby packages loaded. Most tests put a design on
 * the stage, move its controllers or play its transitions, and then look at its children. One test
 * damages a copy of the Lobby package to see that a faulty design is refused without harm to the
 * rest, and the last one loads the packages of twelve games.
 */
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "framework/loading/UITool.h"
#include "framework/windows/WindowManager.h"
#include "tests/flows/AppTest.h"
#include "ui/common/bars/UIBottomAreaFrame.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/package/PackageItem.h"
#include "ui/toolkit/package/UIPackage.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

// What the code of the lobby and the shared screens takes for granted in the designs of its packages.
class PackageContract : public AppTest {
protected:
    void SetUp() override {
        player.Launch();
        for (const char* package : {"Common", "Lobby"})
            ASSERT_TRUE(UITool::LoadUIPackage(package));
    }

    // A design built on the stage, so that its transitions run with the frames.
    Component& Build(std::string_view item) {
        // Throws when the design is missing, because a GoogleTest ASSERT can't be used in a
        // function that returns a value. The root takes ownership, so the returned reference is
        // good for as long as the root keeps the child.
        Owned<Component> component = UIPackage::Create(fmt::format("ui://{}", item));
        if (!component)
            throw std::runtime_error(fmt::format("there is no {}", item));
        return *UIRoot::inst().AddChild(std::move(component));
    }

    // Reads the page names by selecting one page after another, without notifying listeners. A
    // missing controller gives an empty list, which then fails the caller's comparison. The
    // controller is left on page 0, whatever page it had before.
    static std::vector<std::string> PagesOf(Component& component, std::string_view controllerName) {
        Controller* controller = component.GetController(controllerName);
        std::vector<std::string> pages;
        for (int index = 0; controller && index < controller->pageCount(); ++index) {
            controller->SetSelectedIndex(index, Controller::Notify::No);
            pages.push_back(controller->selectedPage());
        }
        if (controller)
            controller->SetSelectedIndex(0, Controller::Notify::No);
        return pages;
    }
};

TEST_F(PackageContract, EveryThemeControllerHasTheFourThemes) {
    // The order counts as well as the names, since whole lists are compared.
    const std::vector<std::string> themes = {"NORMAL", "CHRISTMAS", "NIGHT", "WASTELAND"};
    int withTheme = 0;
    for (const char* package : {"Common", "Lobby"}) {
        for (const std::string& url : UIPackage::ComponentsOf(package)) {
            Owned<Component> component = UIPackage::Create(url);
            // Components without the controller are passed over here.
            if (!component || !component->GetController("ctrlTheme"))
                continue;
            EXPECT_EQ(PagesOf(*component, "ctrlTheme"), themes) << url;
            ++withTheme;
        }
    }
    // Keeps the loop from passing with nothing checked, for example when the packages list no
    // components.
    EXPECT_GT(withTheme, 40);
    EXPECT_EQ(PagesOf(Build("Common/GameThemePurchaseRender"), "ctrlThemeSelect"), themes);
    EXPECT_THAT(PagesOf(Build("Common/PurchaseWindow"), "ctrlPurchaseType"), testing::ElementsAre("GOLD", "THEME"));
}

TEST_F(PackageContract, ControllersHaveThePagesThatCodeSelectsByNumber) {
    struct Case {
        std::string_view item, controller;
        int pages;
        std::string_view pageOne = ""; // Where code takes 1 for "on".
    };
    constexpr Case CASES[] = {
        {"Common/AdGameTipsCom", "ctrlState", 2, "free"},
        {"Common/LoginBar", "ctrlState", 3},
        {"Common/SoundBar", "ctrlState", 2, "on"},
        {"Common/NotificationBar", "ctrlState", 2, "on"},
        {"Common/GameThemeUseBtn", "ctrlUse", 2, "inUse"},
        {"Common/MissionBtn", "ctrlReward", 2, "waiting"},
        {"Lobby/GameRender", "ctrlStatus", 25},
        {"Lobby/GameRender", "ctrlLockState", 3},
        {"Lobby/GameImg", "ctrlGame", 24},
        {"Lobby/StageRender", "ctrlColor", 26},
        {"Lobby/StageRender", "ctrlState", 4},
    };
    // A row without a name for page one, such as LoginBar with its 3 pages, is checked for the
    // count alone.
    for (const Case& row : CASES) {
        SCOPED_TRACE(fmt::format("{} {}", row.item, row.controller));
        const std::vector<std::string> pages = PagesOf(Build(row.item), row.controller);
        // An ASSERT, because pages[1] is read next. It ends the whole test, so the rows after a
        // wrong one aren't tried.
        ASSERT_EQ(pages.size(), row.pages);
        if (!row.pageOne.empty()) {
            EXPECT_EQ(pages[1], row.pageOne);
        }
    }
}

TEST_F(PackageContract, TheHintButtonShowsThePriceAndNoCountOfFreeHints) {
    Component& button = Build("Common/AdGameTipsCom");
    Controller& state = *button.GetController("ctrlState");
    // Page 0 is the state with a price, page 1 the free one.
    state.SetSelectedIndex(0);
    EXPECT_TRUE(button.GetChild("lblCostCnt")->IsShownOnStage());
    EXPECT_EQ(button.GetChild<TextField>("lblCostCnt")->text(), "50");
    state.SetSelectedIndex(1);
    EXPECT_FALSE(button.GetChild("lblCostCnt")->IsShownOnStage());
    // The labels must hold no digit, or the design would promise a number of free hints.
    for (const char* label : {"lblFree1", "lblFree2"})
        EXPECT_THAT(button.GetChild<TextField>(label)->text(), testing::Not(testing::ContainsRegex("[0-9]")));
}

TEST_F(PackageContract, ChildrenThatCodeReachesByPlace) {
    const Component& addCoin = Build("Common/AddCoinBtn");
    ASSERT_GE(addCoin.numChildren(), 3);
    // Children 1 and 2 are in the design but scaled to nothing. A child inserted before them would
    // move them to other places and fail here.
    for (const int hidden : {1, 2})
        EXPECT_EQ(addCoin.GetChildAt<Element>(hidden)->scale().x, 0) << hidden;
    EXPECT_GE(Build("Common/BtnBuyCoin").numChildren(), 6);

    const Component& video = Build("Common/FinishVideoBtn");
    EXPECT_EQ(video.GetChild<TextField>("title")->text(), "+125");
    // The counts are checked before a child is fetched by its place, here and for the badge. The
    // badge is child 3, and its own first child has to be an image.
    ASSERT_GE(video.numChildren(), 4);
    const Component* badge = video.GetChildAt<Component>(3);
    ASSERT_TRUE(badge && badge->numChildren() > 0);
    EXPECT_NE(badge->GetChildAt<Image>(0), nullptr);
}

TEST_F(PackageContract, TransitionsThatTheFlowWaitsForEndInTime) {
    struct Case {
        std::string_view item, transition;
        // In seconds, measured from the call of Play.
        float atMost;
    };
    constexpr Case CASES[] = {
        {"Common/FinishContentFrame", "bottomFade1", 0.35f},
        {"Common/FinishContentFrame", "bottomFadeout", 0.35f},
        {"Common/CoinMoveFrame", "coin_anim", 2},
        {"Common/UseTipEffectFrame", "tUseTip", 2},
        {"Common/FinishBottomFrame", "tFadeIn", 1},
        {"Common/RouletteEntranceBtn", "tFadeIn", 1},
        {"Common/FinishLevelFrame", "tLevelUp", 1},
        {"Common/FinishEffectFrame", "tliuguang", 1.25f},
        {"Common/FinishEffectFrame", "tliuguang2", 1.25f},
        {"Common/CommonGuideFrame", "tClick", 0.5f},
        {"Common/CommonGuideFrame", "tClick1", 0.5f},
    };
    for (const Case& row : CASES) {
        SCOPED_TRACE(fmt::format("{} {}", row.item, row.transition));
        // Each row gets a design of its own, so a transition played earlier can't affect the next
        // one.
        Transition* transition = Build(row.item).GetTransition(row.transition);
        ASSERT_NE(transition, nullptr);
        bool ended = false;
        transition->Play(Detached{[&ended] { ended = true; }});
        // The extra 0.05 s allows for the end falling between two frames.
        player.Wait(row.atMost + 0.05f);
        EXPECT_TRUE(ended);
    }
    // The press of the guide hand lasts half a second, and its level-up reveals the coins.
    EXPECT_NEAR(Build("Common/CommonGuideFrame").GetTransition("tClick")->duration(), 0.5f, 0.05f);
    Component& level = Build("Common/FinishLevelFrame");
    level.GetTransition("tLevelUp")->Play();
    // One second is also the limit that the table sets for tLevelUp, so the coins are looked at
    // when it has ended.
    player.Wait(1);
    EXPECT_TRUE(level.GetChild("txtRewardCoin")->IsShownOnStage());
}

TEST_F(PackageContract, TheGuideHandTakesNoTouchesAndPointsWithItsFingertip) {
    const Component& hand = Build("Common/CommonGuideFrame");
    EXPECT_FALSE(hand.touchable());
    // Code places the hand by its origin, so that the fingertip, where the ripple of a press spreads, is on the target.
    for (const char* part : {"hand1", "hand2"}) {
        const Element& image = *hand.GetChild(part);
        // The pivot is a fraction of the size, so this is the point, in the hand's own
        // coordinates, about which the part turns. It may lie up to 2 away from 20,25 on each
        // axis.
        const Vec2 turnsAbout = image.box().origin() + image.pivot() * image.size();
        EXPECT_NEAR(turnsAbout.x, 20, 2) << part;
        EXPECT_NEAR(turnsAbout.y, 25, 2) << part;
    }
}

TEST_F(PackageContract, UnlockDialogsOfferTheVideoOnlyWhereItIsMeant) {
    for (const char* item : {"Lobby/GameUnlockFrame", "Lobby/GameModeUnlockFrame"}) {
        SCOPED_TRACE(item);
        Component& frame = Build(item);
        Controller& layout = *frame.GetController("ctrlFrameState");
        // The same frame is switched between both layouts, so the button has to follow the page
        // and can't simply be missing from the design.
        layout.SetSelectedPage("OnlyCoinUnlock");
        EXPECT_FALSE(frame.GetChild("btnFreeUnlock")->IsShownOnStage());
        layout.SetSelectedPage("ShowFreeUnlock");
        EXPECT_TRUE(frame.GetChild("btnFreeUnlock")->IsShownOnStage());
        ASSERT_NE(frame.GetChild<Component>("frame"), nullptr);
        // The close button is looked up inside the child named "frame", not in the dialog itself.
        EXPECT_NE(frame.GetChild<Component>("frame")->GetChild("btnClose"), nullptr);
    }
}

TEST_F(PackageContract, ATileRestsInPlaceWithoutItsEntrance) {
    const Component& tile = Build("Lobby/GameRender");
    // No transition has been played on the tile at this point, so these are the values it has when
    // its entrance is skipped.
    const Element& holder = *tile.GetChild("groupHolder");
    EXPECT_EQ(holder.x(), 0);
    EXPECT_TRUE(holder.IsShownOnStage());
    EXPECT_EQ(holder.alpha(), 1);
}

TEST_F(PackageContract, ADesignThatLacksAPartIsRefusedAndTheLobbyGoesOn) {
    // An installed package whose notice of a newly open game has lost its text.
    const TempFolder damaged;
    const std::filesystem::path lobby = damaged.path() / "UI/Lobby";
    std::filesystem::create_directories(lobby);
    // Only the copy in the temporary folder is changed; the package in resources stays as it is.
    std::filesystem::copy("resources/UI/Lobby", lobby, std::filesystem::copy_options::recursive);
    const std::filesystem::path frame = lobby / "dialogs/GameOpenFrame.xml";
    std::string design = *ReadFile(frame);
    // Without the match, find would give npos and replace would throw. The 14 is the length of the
    // text replaced, quotes included, and the new text is just as long.
    ASSERT_NE(design.find(R"(name="txtGame")"), std::string::npos);
    design.replace(design.find(R"(name="txtGame")"), 14, R"(name="txtLost")");
    ASSERT_TRUE(WriteFile(frame, design));
    // Lobby was loaded before the overlay existed, so it has to be removed and loaded again for
    // the damaged frame to be used.
    Resources::AddOverlay(damaged.path());
    UIPackage::Remove("Lobby");
    ASSERT_TRUE(UITool::LoadUIPackage("Lobby"));

    EXPECT_EQ(UIPackage::Create("ui://Lobby/GameOpenFrame"), nullptr);
    WindowManager::Open(WindowId::GAME_OPEN, GameName::TANGRAM);
    // The missing part is reported twice, once for the direct Create above and once for the window
    // that Open tries to make.
    Play(R"(wait 0.5; expect windows LOBBY; expect error "GameOpenFrame.xml lacks its part txtGame" 2)");
    Play(R"(expect error "can't make the frame of GAME_OPEN" 1)");
    // A window that needs no damaged design must still open from the lobby.
    Play("tap LOBBY/btnPurchase; await windows LOBBY,PURCHASE");
}

TEST_F(PackageContract, TheTwelveBottomBarsAreOneDesign) {
    // The flag tells whether the undo button is shown, which is so for four of the games.
    constexpr std::pair<std::string_view, bool> BARS[] = {
        {"Block", false},        {"ColorFill", false}, {"FillOneLine", false}, {"Flow", false},
        {"FoldingBlocks", true}, {"MazeDash", false},  {"Moonie", false},      {"OneLine", true},
        {"OneLineCurve", true},  {"Plumber", false},   {"Tangram", false},     {"WeaveLine", true},
    };
    for (const auto& [package, undo] : BARS) {
        SCOPED_TRACE(package);
        ASSERT_TRUE(UITool::LoadUIPackage(package));
        // The cast to a reference throws if a package makes its bar from another class, which
        // fails the test for that package.
        auto& bar = dynamic_cast<UI::Common::UIBottomAreaFrame&>(Build(fmt::format("{}/BottomAreaFrame", package)));
        EXPECT_EQ(bar.btnUndo->IsShownOnStage(), undo);
        // The play button is part of the design but stays hidden in each of these bars.
        EXPECT_FALSE(bar.comPlay->IsShownOnStage());
        for (const char* button : {"btnHome", "btnReset", "comAdTips"})
            EXPECT_TRUE(bar.GetChild(button)->IsShownOnStage()) << button;
    }
}

} // namespace
} // namespace mirvel
