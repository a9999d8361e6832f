#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"
#include "games/mazedash/model/data/MazeDashDefine.h"

namespace mirvel::mazedash {

struct MazeDashItemEffectData {
    MazeDashItemEffect itemEffect = MazeDashItemEffect::NONE;
    MazeDashItemTriggerCondition itemTriggerCondition = MazeDashItemTriggerCondition::NONE;
    MazeDashItemEffectObject itemEffectObject{};

    bool ActsOn(MazeDashItemEffectObject object) const { return (itemEffectObject | object) == itemEffectObject; }
    bool RemovesSelf() const {
        return itemEffect == MazeDashItemEffect::DISAPPEAR && ActsOn(MazeDashItemEffectObject::SELF);
    }
    bool operator==(const MazeDashItemEffectData&) const = default;
};

// One kind of item.
struct MazeDashItemData {
    unsigned itemId = 0;
    std::string itemName;        // Also the page that shows it.
    std::string idleTransition;  // Loops while the item exists; empty for none.
    std::string disappearEffect; // A transition or an effect object, as the type says.
    EffectType disappearEffectType = EffectType::None;
    std::string disappearSound;
    std::vector<MazeDashItemEffectData> lstItemEffectData; // Applied in this order.

    // The place of the first such effect, which is also the place of its parameters in a placed item.
    std::optional<size_t> FindEffect(MazeDashItemEffect effect) const;
    // True for a kind that stops players and never goes away: its cell need not be covered.
    bool IsPermanentWall() const;
    bool Is(MazeDashItemKind kind) const { return itemName == EnumName(kind); }
    bool operator==(const MazeDashItemData&) const = default;
};

struct MazeDashGuideData {
    static constexpr int NO_HAND = -1;

    int guideTextId = 0;
    int guideTransitionId = NO_HAND;

    bool operator==(const MazeDashGuideData&) const = default;
};

// What all stages share: the item kinds, the pace of a dash, the length of a hint and the guides. A plain value.
struct MazeDashConfigData {
    int decorationTypeCount = 0; // Carried, never read.
    OrderedMap<unsigned, MazeDashItemData> dicItemData;
    int colorCount = 0;
    double moveTime = 0;                                              // Seconds per dash, whatever its length.
    int tipStep = 0;                                                  // Swipes per hint.
    OrderedMap<std::string, std::vector<MazeDashGuideData>> dicGuide; // By MazeDashLevelData::Key.
    std::string firstEnterRewardTip;                                  // Carried, never read.

    // The configuration that the editor writes and the game ships.
    static MazeDashConfigData BuiltIn();

    static Result<MazeDashConfigData> FromJson(std::string_view text);
    std::string ToJson() const;
    void Dispose();

    bool operator==(const MazeDashConfigData&) const = default;
};

} // namespace mirvel::mazedash
