#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/game/GameName.h"
#include "framework/messaging/ModelBase.h"
#include "progression/model/brain/BrainType.h"

namespace mirvel {

class LobbyModel;
class NpcModel;

enum class BrainEvent { BRAIN_VALUE_UPDATE, SELECT_FRIEND_UPDATE };

struct PlayerBrainData {
    std::string name;
    int brain = 0;
};

// Opponents by falling value, then the player, whose row is still to climb to selfRank (counted from 1).
struct BrainRank {
    static constexpr int ROWS = 15;

    std::vector<PlayerBrainData> rows;
    int selfRank = ROWS;
};

// The brain rating: each attribute grows by 2 for every ten stages passed in a mode of a game that trains it.
// Nothing is saved; the values are derived from the pass counts when the lobby starts.
class BrainModel : public ModelBase {
public:
    static constexpr int STAGES_PER_GAIN = 10;
    static constexpr int GAIN = 2;
    static constexpr std::array arrBrainType{BrainType::LOGIC, BrainType::DIGITAL, BrainType::CREATIVE,
                                             BrainType::ANALYSIS, BrainType::IMAGINATION};

    static BrainModel& inst();

    void InitBrainValue(LobbyModel& lobbyModel);
    void AddBrainValue(BrainType brainType, int value);
    int GetBrainValue(BrainType brainType) const;
    int totalBrainValue() const;
    // The value at the rim of the radar chart.
    int currBrainValueUpperLimit() const { return _currBrainValueUpperLimit; }

    static std::string GetBrainTypeDesc(BrainType brainType);
    // Among the best how many percent a value is said to lie.
    static int GetBrainTop(int brainValue);

    BrainRank SimulateBrainRank(LobbyModel& lobbyModel, const NpcModel& npcModel, GameName gameName) const;

    int currSelectFriendIndex() const { return _currSelectFriendIndex; }
    void SetCurrSelectFriendIndex(int index);

private:
    BrainModel() { UpdateCurrBrainValueUpperLimit(); }

    void UpdateCurrBrainValueUpperLimit();

    int _currSelectFriendIndex = 0;
    std::map<BrainType, int> _dicBrainValue;
    int _currBrainValueUpperLimit = 0;
};

} // namespace mirvel
