/*
 * Sets up the gears of a stage and works out which of them the motors turn. The gears live in one
 * vector, and the lists for board, inventory and motors point into it. RefreshLinkState puts all
 * links back, then walks outwards from each motor that no earlier network holds, passing speed
 * from gear to gear. The networks it stores feed the mission count, while completion is read from
 * the link states it leaves behind.
 */
#include "games/grid_puzzles/model/gear/GearGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

using enum GearGearType;
using enum GearLinkState;

// Both bounds of the meshing band count, and neither is exact as a float.
constexpr float TOLERANCE = 0.001f;

bool Holds(const GearGameModel::Gears& gears, const GearGearModel* gear) {
    return std::ranges::count(gears, gear) > 0;
}

// Meshing gears must turn opposite ways, so two gears of one network with speeds of the same sign
// lock, as three gears all touching each other do. A second motor jams the network whatever its
// speed. The last two tests use the driver's sign because the driven gear turns the other way:
// MISSION_CCW needs a negative speed of its own, MISSION_CW a positive one.
bool Jams(const GearGearModel& driver, const GearGearModel& driven, const GearGameModel::Gears& network) {
    return (driven.type == ACTIVABLE && &driven != network.front()) ||
           (Holds(network, &driven) && driver.speed * driven.speed > 0) ||
           (driven.type == MISSION_CCW && driver.speed < 0) || (driven.type == MISSION_CW && driver.speed > 0);
}

void SetLink(GearGearModel& gear, GearLinkState state, float speed) {
    gear.linkState = state;
    gear.speed = speed;
}

} // namespace

GearGameModel& GearGameModel::inst() {
    static GearGameModel model;
    return model;
}

void GearGameModel::Init(StagePlace place) {
    ClearGears();
    SetFlexibleCount(0);
    totalMissionCount = 0;
    for (const GearGearData& data : levelData.lstGearData) {
        const Vec2 position{data.position.x, data.position.y};
        // The id is the index in the vector. A flexible gear starts at size 0, and Enlist adds its
        // stage size to the shared count instead.
        _gears.push_back({.id = static_cast<int>(_gears.size()),
                          .initSize = data.size,
                          .size = data.type == FLEXIBLE ? 0 : data.size,
                          .type = data.type,
                          .linkState = data.type == ACTIVABLE ? VALID_LINK : NOT_LINK,
                          .initSpeed = data.targetSpeed,
                          .speed = data.targetSpeed,
                          .initGearPos = position,
                          .gearPos = position});
    }
    // A separate pass, since the lists keep pointers: growing the vector while they were being
    // filled could move the gears away from under them.
    for (GearGearModel& gear : _gears)
        Enlist(gear);
    // Gears of equal size stay in stage order.
    std::ranges::stable_sort(lstInventory, std::greater(), &GearGearModel::size);
    std::ranges::stable_partition(lstOperableGear, [](const GearGearModel* gear) { return gear->type == FLEXIBLE; });
    lstLinkGear.resize(lstActivableGear.size());
    currTipIndex = -1;
    isGuideLevel = std::ranges::count(GearDefine::LST_GUIDE_LEVEL, place.key()) > 0;
}

void GearGameModel::Enlist(GearGearModel& gear) {
    (gear.type == SOLUTION ? lstInventory : lstPlacedGear).push_back(&gear);
    if (gear.type == FLEXIBLE || gear.type == SOLUTION)
        lstOperableGear.push_back(&gear);
    if (gear.type == FLEXIBLE)
        SetFlexibleCount(_flexibleCount + gear.initSize);
    // The position in this list is the motor's index in lstLinkGear.
    if (gear.type == ACTIVABLE)
        lstActivableGear.push_back(&gear);
    totalMissionCount += IsMissionGear(gear.type);
}

void GearGameModel::ClearGears() {
    // Everything that points at a gear has to be dropped along with the gears themselves.
    for (Gears* list : {&lstPlacedGear, &lstInventory, &lstOperableGear, &lstActivableGear})
        list->clear();
    lstLinkGear.clear();
    lstHelpPlacePos.clear();
    currPickUpGear = waitPickUpGear = nullptr;
    _gears.clear();
}

void GearGameModel::Dispose() {
    ClearGears();
    ModelBase::Dispose();
}

void GearGameModel::SetFlexibleCount(int count) {
    _flexibleCount = count;
    SendEvent(GearGameEvent::FLEXIBLE_COUNT_UPDATE);
}

bool GearGameModel::IsMissionGear(GearGearType gearType) {
    return gearType == MISSION_SPIN || gearType == MISSION_CW || gearType == MISSION_CCW || gearType == MISSION_SPEED;
}

bool GearGameModel::IsValidLink(const GearGearModel& gearModel1, const GearGearModel& gearModel2) {
    // Meshing allows a gap from -14 to 0, give or take the tolerance. Two gears of size 0 measure
    // 65.2 each, so they mesh with their centres 51.2 to 65.2 apart; closer is an overlap. A gear
    // never meshes with itself, as its gap is minus its whole diameter.
    return gearModel1.GapTo(gearModel2) <= TOLERANCE && !IsOverlap(gearModel1, gearModel2);
}

bool GearGameModel::IsOverlap(const GearGearModel& gearModel1, const GearGearModel& gearModel2) {
    return gearModel1.GapTo(gearModel2) < -GearDefine::GEAR_SIDE_SIZE - TOLERANCE;
}

GearGameModel::Gears GearGameModel::GetOverlapGears(const GearGearModel& gearModel) const {
    Gears overlapping = lstPlacedGear;
    // Compared by id rather than by address, so a copy of a placed gear does not collide with its
    // original.
    std::erase_if(overlapping,
                  [&](const GearGearModel* gear) { return gear->id == gearModel.id || !IsOverlap(*gear, gearModel); });
    return overlapping;
}

void GearGameModel::ResetLinkState() {
    for (GearGearModel* gear : lstPlacedGear)
        SetLink(*gear, NOT_LINK, gear->initSpeed);
    for (GearGearModel* gear : lstInventory)
        SetLink(*gear, NOT_LINK, 0);
    // Comes last, so the picked-up gear is left at rest even if it is still on one of the lists.
    if (currPickUpGear)
        SetLink(*currPickUpGear, NOT_LINK, 0);
}

void GearGameModel::RefreshLinkState() {
    bool hasLight = false;
    RefreshLinkState(hasLight);
}

void GearGameModel::RefreshLinkState(bool& hasLight) {
    // Has to be gathered before the reset wipes the old states. Jammed mission gears belong here
    // too, so freeing one counts as lighting it.
    Gears unlit = lstPlacedGear;
    std::erase_if(unlit, [](const auto* gear) { return !IsMissionGear(gear->type) || gear->linkState == VALID_LINK; });
    ResetLinkState();
    lstLinkGear.assign(lstActivableGear.size(), {});
    for (int motor = 0; motor < std::ssize(lstActivableGear); ++motor) {
        // A motor found in an earlier network keeps an empty entry. Driving it again would
        // overwrite the jam and count its mission gears twice.
        if (!ActivableSearched(motor))
            lstLinkGear[motor] = DriveFrom(*lstActivableGear[motor]);
    }
    hasLight = std::ranges::count(unlit, VALID_LINK, &GearGearModel::linkState) > 0;
    UpdateLinkedMissionCount();
}

// The network grows while it is walked. One jam stops all of it.
GearGameModel::Gears GearGameModel::DriveFrom(GearGearModel& motor) {
    Gears network{&motor};
    SetLink(motor, VALID_LINK, motor.initSpeed);
    bool jammed = false;
    for (size_t next = 0; next < network.size(); ++next) {
        // Refers to the gear, not to the slot in the network, so it outlives the growth below.
        const GearGearModel& driver = *network[next];
        for (GearGearModel* driven : lstPlacedGear) {
            if (!IsValidLink(driver, *driven))
                continue;
            // Tested for gears already in the network too, as that is how a loop turning against
            // itself shows. The walk goes on after a jam, so that every connected gear is found
            // and stopped.
            jammed = jammed || Jams(driver, *driven, network);
            if (Holds(network, driven))
                continue;
            network.push_back(driven);
            // The rims move equally fast in opposite directions. Size 0 at speed 50 drives size 2
            // at -65.2 * 50 / 118, about -27.6.
            SetLink(*driven, VALID_LINK, -driver.diameter() * driver.speed / driven->diameter());
        }
    }
    if (jammed) {
        for (GearGearModel* gear : network)
            SetLink(*gear, INVALID_LINK, 0);
    }
    return network;
}

bool GearGameModel::ActivableSearched(int activableIndex) const {
    // Looks only at entries before this motor, so the networks must be filled in motor order.
    return std::any_of(lstLinkGear.begin(), lstLinkGear.begin() + activableIndex,
                       [&](const Gears& network) { return Holds(network, lstActivableGear[activableIndex]); });
}

void GearGameModel::UpdateLinkedMissionCount() {
    linkedMissionCount = 0;
    for (const Gears& network : lstLinkGear)
        linkedMissionCount += static_cast<int>(std::ranges::count_if(network, &IsMissionGear, &GearGearModel::type));
    SendEvent(GearGameEvent::LINKED_MISSION_COUNT_UPDATE);
}

bool GearGameModel::IsGameComplete() const {
    // Gears in the inventory are not asked. The states are those of the last RefreshLinkState, so
    // that has to run after a gear is moved.
    return std::ranges::all_of(lstPlacedGear, [](const GearGearModel* gear) {
        return !IsMissionGear(gear->type) || gear->linkState == VALID_LINK;
    });
}

} // namespace mirvel::grid_puzzles
