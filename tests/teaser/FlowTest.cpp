/*
 * Runs the teaser's menu and play scenes as registered by TeaserScenes, with progress set through
 * Prefs. The keys must be written before a scene is opened, since the controllers are checked
 * against them right after the first frame. The menu is reached through MenuControl::Instance and
 * play through GameControllers::Instance, both valid only while their scene is loaded.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "engine/widgets/Scrollbar.h"
#include "teaser/KeySave.h"
#include "teaser/TeaserScenes.h"
#include "teaser/menu/MenuControl.h"
#include "teaser/menu/btLevel.h"
#include "teaser/play/GameControllers.h"
#include "teaser/riddles/Riddles.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel::teaser {
namespace {

class TeaserFlow : public testing::Test {
protected:
    TeaserFlow() { TeaserScenes::Register(); }

    // The frame after loading or unloading lets the change take effect before anything is checked.
    static void Open(const char* scene) {
        Scenes::Load(scene, LoadMode::Additive);
        play::Frames();
    }

    static void Close(const char* scene) {
        Scenes::Unload(scene);
        play::Frames();
    }
};

TEST_F(TeaserFlow, TheGridStaysAtTheTopUntilSixWinsAndThenFollowsThem) {
    const int levels = Riddles::count();
    const struct {
        int wins;
        // 1 is the top of the grid. Beyond six wins it moves by 1 / levels for each win, so 16
        // wins give 1 - 10 / levels. At levels + 6 it reaches 0 and stays there.
        float value;
    } CASES[] = {{0, 1}, {3, 1}, {6, 1}, {16, 1 - 10.0f / levels}, {levels + 6, 0}, {levels + 60, 0}};
    for (const auto& [wins, value] : CASES) {
        Prefs::SetInt(KeySave::levelWin, wins);
        Open(TeaserScenes::MENU);
        const MenuControl& menu = *MenuControl::Instance;
        EXPECT_NEAR(menu.scrollVertical->value(), value, 1e-4) << wins;
        // Levels are numbered from 0, so after 3 wins Level3 is the newest open one and Level4 is
        // still locked.
        const auto isOpen = [&menu](int level) {
            return menu.parentLevel->Find("Level" + std::to_string(level))->Get<btLevel>()->isUnlock;
        };
        // Near the end there is no next level whose lock could be looked up.
        if (wins + 1 < levels) {
            EXPECT_TRUE(isOpen(wins) && !isOpen(wins + 1)) << wins;
        }
        Close(TeaserScenes::MENU);
    }
}

TEST_F(TeaserFlow, NextReloadsThePlaySceneWithAFreshControllerAndOneLevel) {
    Prefs::SetInt(KeySave::levelWin, 3);
    Prefs::SetInt(KeySave::levelPlay, 1);
    Open(TeaserScenes::GAME_PLAY);
    // A weak reference becomes empty when its object is destroyed, which shows below that the
    // scene was really rebuilt.
    const Weak<GameControllers> first = GameControllers::Instance;
    // Marks the level as solved by hand, so that the test does not depend on how this riddle is
    // played.
    first->_checkComplete = true;
    first->Btn_OnPlay();
    play::Frames();

    ASSERT_TRUE(GameControllers::Instance);
    EXPECT_FALSE(first);
    const GameControllers& game = *GameControllers::Instance;
    EXPECT_FALSE(game._checkComplete);
    EXPECT_EQ(game._level, 2);
    std::vector<std::string> names;
    for (const Template::Ref& level : Riddles::Templates())
        names.push_back(level->name());
    std::vector<std::string> levelsShown;
    // The controller has other children too, so only those named after a level template are
    // compared. Exactly one, the level at index 2, may be there.
    for (const SceneObject* child : game.object().children()) {
        if (std::ranges::find(names, child->name) != names.end())
            levelsShown.push_back(child->name);
    }
    EXPECT_THAT(levelsShown, testing::ElementsAre(names[2]));
    EXPECT_EQ(Prefs::GetInt(KeySave::levelWin), 3) << "an old level was replayed";
}

} // namespace

} // namespace mirvel::teaser
