#pragma once

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"
#include "tests/support/LogCapture.h"

namespace mirvel {

// A new player at level 1 with the shipped catalogue.
class LobbyFixture : public testing::Test {
protected:
    LobbyFixture() {
        lobby.Init4Dev();
        player.SetLevel(1);
    }

    // The shipped catalogue with the first `from` in its one-line form replaced.
    static std::string CatalogueWith(std::string_view from, std::string_view to) {
        std::string text = Json::Parse(*Resources::LoadText("cfg/GameCfg"))->Dump();
        return text.replace(text.find(from), from.size(), to);
    }

    // Records and counts stages 1 to `count` as passed.
    void Pass(GameName game, GameMode mode, int count) {
        for (int stage = 1; stage <= count; ++stage)
            StageModel::inst().UpdateRecord(game, LevelOf(mode), stage, 0);
        lobby.SavePassStageNum(game, mode, count, true);
    }

    LogCapture log;
    LobbyModel& lobby = LobbyModel::inst();
    CharModel& player = CharModel::inst();
};

} // namespace mirvel
