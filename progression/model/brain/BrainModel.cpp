/*
 * Keeps a rating per attribute and derives from it a chart scale, a top percent and a simulated
 * rank list. InitBrainValue rebuilds the ratings from the lobby's pass counts and AddBrainValue
 * changes one; both then refresh the chart limit, which follows the highest attribute.
 * SimulateBrainRank only reads the ratings and draws its opponents anew at each call.
 */
#include "progression/model/brain/BrainModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/text/GameText.h"
#include "lobby/model/LobbyModel.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/brain/NpcModel.h"

namespace mirvel {
namespace {

constexpr std::array SCALE_STEPS{5, 10, 20, 30, 50, 70, 100};
constexpr int SCALE_STEP_BEYOND = 20;

// Within a band the top percent falls by one for every `pointsPerPercent` points of value.
struct TopBand {
    int from;
    int to;
    int percentAtFrom;
    int pointsPerPercent;
};
constexpr std::array<TopBand, 4> TOP_BANDS{{{0, 50, 100, 1}, {50, 100, 50, 2}, {100, 160, 25, 4}, {160, 250, 10, 10}}};
constexpr int BEST_PERCENT = 1;

constexpr int RANK_WITHOUT_CLEARED_MODES = 10;

// Each cleared mode lifts the player one place, give or take one.
int DrawSelfRank(int clearedModes) {
    Random& random = Random::inst();
    // Three cleared modes give rank 6 or 8. From nine on the result can drop below 1, and the rank
    // is then drawn again near the top.
    const int rank = RANK_WITHOUT_CLEARED_MODES - clearedModes + (random.Range(0, 2) == 1 ? -1 : 1);
    return rank > 0 ? rank : 1 + random.Range(0, 2);
}

// Even, like every real value. For a beginner the range is reversed and reaches below 0, which nobody scores.
int DrawOpponentValue(int from, int to) {
    // Clearing the lowest bit rounds down to even, so 23 becomes 22.
    return std::max(Random::inst().Range(from, to), 0) & ~1;
}

std::string SelfName() {
    ThirdSDK& sdk = ThirdSDK::inst();
    return sdk.HasLoggedin() ? GameText::_(sdk.GetDisplayName()) : GameText::COMMON_21();
}

} // namespace

BrainModel& BrainModel::inst() {
    static BrainModel model;
    return model;
}

void BrainModel::InitBrainValue(LobbyModel& lobbyModel) {
    // Cleared first, so that a second call does not count the same stages twice.
    _dicBrainValue.clear();
    for (GameName game : lobbyModel.lstGames()) {
        const GameBrief& brief = lobbyModel.GetGameBrief(game);
        // The division drops the remainder for each mode separately: 27 passed stages add 4, while
        // two modes with 9 each add nothing.
        for (const LevelInfo& info : brief.arrInfos)
            _dicBrainValue[brief.brainType] += GAIN * (lobbyModel.GetPassStageNum(game, info.mode) / STAGES_PER_GAIN);
    }
    UpdateCurrBrainValueUpperLimit();
}

void BrainModel::AddBrainValue(BrainType brainType, int value) {
    _dicBrainValue[brainType] += value;
    // The limit is refreshed before the event, so listeners read a scale that fits the new value.
    UpdateCurrBrainValueUpperLimit();
    SendEvent(BrainEvent::BRAIN_VALUE_UPDATE);
}

int BrainModel::GetBrainValue(BrainType brainType) const {
    const auto entry = _dicBrainValue.find(brainType);
    return entry == _dicBrainValue.end() ? 0 : entry->second;
}

int BrainModel::totalBrainValue() const {
    int total = 0;
    for (BrainType type : arrBrainType)
        total += GetBrainValue(type);
    return total;
}

void BrainModel::UpdateCurrBrainValueUpperLimit() {
    int highest = 0;
    for (BrainType type : arrBrainType)
        highest = std::max(highest, GetBrainValue(type));
    // Takes the first step not below the highest value: 20 stays 20 and 21 gives 30. Beyond 100 it
    // rounds up to a multiple of 20, so 101 gives 120. With no values the limit is 5, never 0.
    const auto step = std::ranges::lower_bound(SCALE_STEPS, highest);
    _currBrainValueUpperLimit =
        step != SCALE_STEPS.end() ? *step : (highest + SCALE_STEP_BEYOND - 1) / SCALE_STEP_BEYOND * SCALE_STEP_BEYOND;
}

std::string BrainModel::GetBrainTypeDesc(BrainType brainType) {
    switch (brainType) {
        case BrainType::LOGIC:
            return GameText::BRAIN_2();
        case BrainType::DIGITAL:
            return GameText::BRAIN_3();
        case BrainType::CREATIVE:
            return GameText::BRAIN_4();
        case BrainType::ANALYSIS:
            return GameText::BRAIN_5();
        case BrainType::IMAGINATION:
            return GameText::BRAIN_6();
    }
    return "";
}

int BrainModel::GetBrainTop(int brainValue) {
    for (const TopBand& band : TOP_BANDS) {
        // A value of 70 falls in the second band: (50 * 2 - 20) / 2 = 40 percent.
        if (brainValue <= band.to)
            return (band.percentAtFrom * band.pointsPerPercent - (brainValue - band.from)) / band.pointsPerPercent;
    }
    return BEST_PERCENT;
}

BrainRank BrainModel::SimulateBrainRank(LobbyModel& lobbyModel, const NpcModel& npcModel, GameName gameName) const {
    constexpr size_t OPPONENTS = BrainRank::ROWS - 1;
    // A copy is shuffled, which leaves the model's own order alone.
    std::vector<NpcData> names = npcModel.arrNpcData;
    Random::inst().Shuffle(names);
    if (names.size() < OPPONENTS)
        Log::Error("@BrainModel only {} names for {} opponents", names.size(), OPPONENTS);
    // Cuts a longer list and fills a short one with blank names, so the list keeps its 14
    // opponents.
    names.resize(OPPONENTS);

    BrainRank rank{.selfRank = DrawSelfRank(lobbyModel.FetchPassModeCount(gameName))};
    const int own = GetBrainValue(lobbyModel.GetGameBrief(gameName).brainType);
    for (const NpcData& npc : names) {
        // For selfRank 4 the first three opponents score above the player. With an own value of 20
        // they draw from 22 to 32, the others from 10 to 18.
        const bool isAbove = std::ssize(rank.rows) + 1 < rank.selfRank;
        rank.rows.push_back({npc.name(), isAbove ? DrawOpponentValue(own + GAIN, own * 3 / 2 + GAIN)
                                                 : DrawOpponentValue(own / 2, own - GAIN)});
    }
    std::ranges::stable_sort(rank.rows, std::greater(), &PlayerBrainData::brain);
    // Added after the sort, so the player's row is last whatever its value.
    rank.rows.push_back({SelfName(), own});
    return rank;
}

void BrainModel::SetCurrSelectFriendIndex(int index) {
    _currSelectFriendIndex = index;
    SendEvent(BrainEvent::SELECT_FRIEND_UPDATE);
}

} // namespace mirvel
