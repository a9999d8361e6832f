// The part of GearGameModel that finds a place for the picked-up gear.

#include "games/grid_puzzles/model/gear/GearGameModel.h"

namespace mirvel::grid_puzzles {
namespace {

// A suggestion lies this far inside the meshing band.
constexpr float BITE = 2;

// Any direction serves between equal points.
Vec2 Towards(Vec2 from, Vec2 to) {
    return from == to ? Vec2(1, 0) : glm::normalize(to - from);
}

// Where the probe bites into both gears by `depth`: of the two such places, the one nearer to where it is.
std::optional<Vec2> NearerCrossing(const GearGearModel& probe, const GearGearModel& first, const GearGearModel& second,
                                   float depth) {
    // The probe's centre has to lie on a circle around each gear, and these are the radii.
    const float firstRadius = probe.ReachTo(first) - depth;
    const float secondRadius = probe.ReachTo(second) - depth;
    const float distance = glm::distance(first.gearPos, second.gearPos);
    // Circles that only touch, lie apart or lie one inside the other give no place. Equal centres
    // end here too, which keeps the division below from meeting zero.
    if (distance >= firstRadius + secondRadius || distance <= std::abs(firstRadius - secondRadius))
        return std::nullopt;

    // How far along the line of centres the crossings lie. Radii of 50 and 50 at distance 60 give
    // 30 along and 40 across.
    const float along =
        (firstRadius * firstRadius - secondRadius * secondRadius + distance * distance) / (2 * distance);
    // Rounding can push the difference just below zero, where the root would be NaN.
    const float across = std::sqrt(std::max(firstRadius * firstRadius - along * along, 0.0f));
    const Vec2 axis = Towards(first.gearPos, second.gearPos);
    const float side = Cross(axis, probe.gearPos - first.gearPos) < 0 ? -1.0f : 1.0f;
    return first.gearPos + axis * along + Vec2(-axis.y, axis.x) * across * side;
}

} // namespace

// PushOut settles whether the gear fits and may leave a suggestion. Links are then judged at that
// spot, and only a gear with neither a link nor a suggestion is pulled to a neighbour.
void GearGameModel::RefreshCanPlacePickUpGear() {
    lstHelpPlacePos.clear();
    for (GearGearModel* gear : lstPlacedGear)
        gear->canLink = false;
    canPlacePickUpGear = false;
    if (!currPickUpGear)
        return;

    // A copy, so that trying places does not move the picked-up gear itself.
    GearGearModel probe = *currPickUpGear;
    currPickUpGear->canLink = canPlacePickUpGear = PushOut(probe);
    if (!canPlacePickUpGear)
        return;
    // After a plain push only the copy inside PushOut has moved, so the probe is taken to the
    // suggestion here.
    probe.gearPos = lstHelpPlacePos.empty() ? currPickUpGear->gearPos : lstHelpPlacePos.front();
    bool meshes = false;
    for (GearGearModel* gear : lstPlacedGear) {
        if (gear != currPickUpGear && IsValidLink(probe, *gear))
            meshes = gear->canLink = true;
    }
    if (!meshes && lstHelpPlacePos.empty())
        PullToNearest(probe);
}

// No overlap passes as it is, one pushes the gear off, two wedge it between them, and three or
// more refuse it.
bool GearGameModel::PushOut(GearGearModel& probe) {
    const Gears overlapping = GetOverlapGears(probe);
    if (overlapping.size() == 2)
        return WedgeBetween(probe, *overlapping[0], *overlapping[1]);
    if (overlapping.size() != 1)
        return overlapping.empty();

    const GearGearModel& first = *overlapping.front();
    GearGearModel pushed = probe;
    pushed.gearPos = first.gearPos + Towards(first.gearPos, probe.gearPos) * (probe.ReachTo(first) - BITE);
    const Gears further = GetOverlapGears(pushed);
    if (further.size() == 1)
        return WedgeBetween(probe, first, *further.front());
    if (further.empty())
        lstHelpPlacePos.push_back(pushed.gearPos);
    return further.empty();
}

// First at the outer edge of the meshing band, and if a third gear is in the way, at the inner one.
bool GearGameModel::WedgeBetween(GearGearModel& probe, const GearGearModel& first, const GearGearModel& second) {
    std::optional<Vec2> crossing = NearerCrossing(probe, first, second, BITE);
    if (!crossing)
        return true;
    probe.gearPos = *crossing;
    if (IsOverlapWithOtherGears(probe)) {
        crossing = NearerCrossing(probe, first, second, GearDefine::GEAR_SIDE_SIZE - BITE);
        // Without an inner crossing the probe keeps the outer place, which is known to overlap, so
        // the test below refuses it.
        probe.gearPos = crossing.value_or(probe.gearPos);
        if (IsOverlapWithOtherGears(probe))
            return false;
    }
    lstHelpPlacePos.push_back(probe.gearPos);
    return true;
}

void GearGameModel::PullToNearest(const GearGearModel& probe) {
    const auto gapTo = [&](const GearGearModel* gear) { return probe.GapTo(*gear); };
    Gears near = lstPlacedGear;
    // The placed gears can include the picked-up one, which must not be chosen as its own
    // neighbour.
    std::erase_if(
        near, [&](const auto* gear) { return gear->id == probe.id || gapTo(gear) > GearDefine::HELP_PLACE_DISTANCE; });
    if (near.empty())
        return;
    GearGearModel* nearest = std::ranges::min(near, {}, gapTo);
    // A gap of 10 moves it by 12, so that it ends inside the meshing band instead of at its edge.
    lstHelpPlacePos.push_back(probe.gearPos + Towards(probe.gearPos, nearest->gearPos) * (gapTo(nearest) + BITE));
    nearest->canLink = true;
}

} // namespace mirvel::grid_puzzles
