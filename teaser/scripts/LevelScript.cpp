/*
 * Calls a rule's Step on each update until isOver() holds, and gives the rules shared help with
 * snapping, two-finger touches and checking their template.
 */
#include "teaser/scripts/LevelScript.h"

#include "engine/core/Log.h"
#include "engine/input/Touches.h"

namespace mirvel::teaser {
namespace {

constexpr float SNAP_RATE = 5;
constexpr float SNAPPED = 0.001f;
constexpr float FINGER_REACH = 0.5f;

} // namespace

void LevelScript::OnUpdate() {
    if (!isOver())
        Step();
}

bool LevelScript::SnapOnto(const ObjectRef& object, const ObjectRef& target) {
    MoveToward(object, target->position(), SNAP_RATE * Time::delta());
    return Distance(object, target) <= SNAPPED;
}

bool LevelScript::AreBothTouched(Vec2 one, Vec2 other) {
    const auto touches = [](int finger, Vec2 point) {
        return glm::distance(ToWorld(Touches::all()[finger].position), point) <= FINGER_REACH;
    };
    // The count is tested first because touches(1, ...) reads the second finger, which exists only
    // when two are down. Each finger must be within 0.5 of its own point.
    return Touches::count() >= 2 && ((touches(0, one) && touches(1, other)) || (touches(0, other) && touches(1, one)));
}

bool LevelScript::Require(bool holds, std::string_view need) {
    if (!holds) {
        Log::Error("@LevelScript {} needs {}", object().path(), need);
        SetEnabled(false);
    }
    return holds;
}

} // namespace mirvel::teaser
