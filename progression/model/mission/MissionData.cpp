/*
 * Builds a mission from a JSON row and answers which stage is current and which games count. Read
 * copies the columns, then ParseData splits the packed texts into lstStage and lstSpecifiedGame,
 * on which the later queries rely. A bad row comes back as a failure, not as a partly filled
 * mission.
 */
#include "progression/model/mission/MissionData.h"

#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"

namespace mirvel {

Result<MissionData> MissionData::Read(const Json& row) {
    MissionData mission;
    // A JsonError from a column is caught here and handed to the caller as a Failure.
    try {
        mission.id = row["id"].String();
        mission.name_t = row["name_t"].String();
        mission.desc_t = row["desc_t"].String();
        mission.missionType = row["missionType"].Enum<MissionType>();
        mission.checkType = static_cast<MissionCheckType>(row["checkType"].Int());
        mission.stageList = row["stageList"].String();
        mission.specifiedGame = row["specifiedGame"].String();
        mission.specifiedLevel = row.Or("specifiedLevel", "").String();
        mission.sort = row["sort"].Int();
    } catch (const JsonError& error) {
        return Failure{error.what()};
    }
    if (const Result<> parsed = mission.ParseData(); !parsed)
        return parsed.failure();
    return mission;
}

Result<> MissionData::ParseData() {
    // Stages are parted by '|', each as target-coins: "10-50|20-80" pays 50 coins at 10 and 80 at
    // 20.
    for (const std::string& stage : Split(stageList, '|')) {
        const auto numbers = Split(stage, '-');
        const auto target = ParseInt(numbers.front());
        const auto coins = ParseInt(numbers.back());
        // Without a '-' front and back are the same piece, so the size check is what rejects a
        // lone "10".
        if (numbers.size() != 2 || !target || !coins || *target < 1)
            return Fail("bad stage \"{}\"", stage);
        lstStage.push_back({.checkCount = *target, .rewardCoin = *coins});
    }
    for (const std::string& entry : Split(specifiedGame, '|')) {
        const auto game = ParseInt(entry);
        if (!game || *game < ToInt(SpecifiedGameType::ANY_EXTEND_GAME) || *game >= ToInt(GameName::DEF))
            return Fail("bad game \"{}\"", entry);
        lstSpecifiedGame.push_back(*game);
    }
    return {};
}

std::string MissionData::name() const {
    return GameText::_(name_t);
}

std::string MissionData::desc() const {
    return GameText::_(desc_t);
}

int MissionData::CurrentStageIndex() const {
    const auto open = std::ranges::find(lstStage, false, &MissionStageData::completed);
    // With all stages completed the search ends past the list, and the min holds the index at the
    // last stage: 2 for three stages.
    return std::min(static_cast<int>(open - lstStage.begin()), StageCount() - 1);
}

bool MissionData::AcceptsGame(GameName game) const {
    if (ListsGames())
        return std::ranges::count(lstSpecifiedGame, ToInt(game)) > 0;
    const auto kind = static_cast<SpecifiedGameType>(lstSpecifiedGame.front());
    // Both sides are bools: ANY_EXTEND_GAME accepts extend games, and the remaining kind accepts
    // those that are not.
    return kind == SpecifiedGameType::ANY_GAME ||
           LobbyUtils::IsExtendGame(game) == (kind == SpecifiedGameType::ANY_EXTEND_GAME);
}

} // namespace mirvel
