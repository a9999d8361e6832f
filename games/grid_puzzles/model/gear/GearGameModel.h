#pragma once

#include <optional>

#include "framework/messaging/ModelBase.h"
#include "games/grid_puzzles/model/PlayTypes.h"
#include "games/grid_puzzles/model/gear/GearGearModel.h"

namespace mirvel::grid_puzzles {

enum class GearGameEvent { FLEXIBLE_COUNT_UPDATE, LINKED_MISSION_COUNT_UPDATE };

// The rules of the gear game: which gears mesh, what the motors drive or jam, and where a gear may be put down.
// The model owns the gears from Init to Dispose; a view moves them between its lists.
class GearGameModel : public ModelBase {
public:
    using Gears = std::vector<GearGearModel*>;

    static GearGameModel& inst();

    // Starts `levelData`, which must be sound.
    void Init(StagePlace place);
    void Dispose() override;

    static bool IsMissionGear(GearGearType gearType);
    static bool IsValidLink(const GearGearModel& gearModel1, const GearGearModel& gearModel2);
    static bool IsOverlap(const GearGearModel& gearModel1, const GearGearModel& gearModel2);
    // Among the placed gears.
    Gears GetOverlapGears(const GearGearModel& gearModel) const;
    bool IsOverlapWithOtherGears(const GearGearModel& gearModel) const { return !GetOverlapGears(gearModel).empty(); }

    // Works out whether the picked-up gear can be put down, and where it should snap to. It is not moved.
    void RefreshCanPlacePickUpGear();

    // Drives the gears from the motors. `hasLight` tells whether a mission gear has begun to turn.
    void RefreshLinkState(bool& hasLight);
    void RefreshLinkState();
    void ResetLinkState();
    // True when the network of an earlier motor holds this one.
    bool ActivableSearched(int activableIndex) const;
    // Jammed mission gears count too.
    void UpdateLinkedMissionCount();
    bool IsGameComplete() const;

    int flexibleCount() const { return _flexibleCount; }
    void SetFlexibleCount(int count);

    GearLevelData levelData;
    Gears lstPlacedGear;
    Gears lstInventory;    // Largest first.
    Gears lstOperableGear; // The flexible gears first.
    Gears lstActivableGear;
    std::vector<Gears> lstLinkGear; // By motor.
    std::vector<Vec2> lstHelpPlacePos;
    GearGearModel* currPickUpGear = nullptr;
    GearGearModel* waitPickUpGear = nullptr;
    int currTipIndex = -1;
    bool isGuideLevel = false;
    bool canPlacePickUpGear = false;
    int totalMissionCount = 0;
    int linkedMissionCount = 0;

private:
    void ClearGears();
    void Enlist(GearGearModel& gear);
    Gears DriveFrom(GearGearModel& motor);

    // These move a copy of the picked-up gear. False: there is no room for it here.
    bool PushOut(GearGearModel& probe);
    bool WedgeBetween(GearGearModel& probe, const GearGearModel& first, const GearGearModel& second);
    void PullToNearest(const GearGearModel& probe);

    std::vector<GearGearModel> _gears; // By id.
    int _flexibleCount = 0;
};

} // namespace mirvel::grid_puzzles
