#pragma once

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/pilots/Pilot.h"
#include "tools/drive/script/Script.h"

namespace mirvel {

// A test of the whole app, which it starts with player.Launch() or its first Play. The app starts once per
// process: CTest gives each test its own, and by hand --gtest_filter must pick one.
class AppTest : public testing::Test {
protected:
    void Play(std::string_view commands) { drive::RunCommands(player, commands); }
    void TearDown() override { player.RequireNoErrors(); }

    // Hides the shipped pack of the stage's mode behind one that holds only this text.
    void UseStage(const drive::StageRef& stage, std::string_view text) {
        const Json pack = Json::Object{{StageKey(LevelOf(stage.mode), stage.stage), text}};
        player.HideResource(GameLevelDataTool::PackName(stage.game, stage.mode) + ".json", pack.Dump());
    }

    void JoinStage(const drive::StageRef& stage, std::string_view text) {
        UseStage(stage, text);
        Play(fmt::format("join {} {} {}", stage.game, stage.mode, stage.stage));
    }

    int FramesUntil(const std::function<bool()>& condition) {
        int checks = 0;
        const auto countedCondition = [&] {
            ++checks;
            return condition();
        };
        player.WaitUntil(countedCondition, "the end of the count");
        return checks - 1;
    }

    TempFolder save;
    drive::Player player{save.path()};
};

} // namespace mirvel
