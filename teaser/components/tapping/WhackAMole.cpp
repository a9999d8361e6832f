/*
 * Hides a mole in a random hole and draws a hole again after a release that did not end at the
 * hammer; the draw may repeat the same hole. Dodge sets the mole down on the hole, and Step then
 * moves it toward a point 0.8 above.
 */
#include "teaser/components/tapping/WhackAMole.h"

#include "engine/core/Random.h"

namespace mirvel::teaser {
namespace {

constexpr int LIFT_ORDER = 5;
constexpr float HAMMER_REACH = 0.5f;
constexpr Vec2 PEEK{0, 0.8f};
constexpr float PEEK_SHARE = 0.1f;

} // namespace

void WhackAMole::OnStart() {
    if (Require(!_arrHole.empty(), "a hole"))
        Dodge();
}

void WhackAMole::Step() {
    int& order = SpriteOf(_mole).sortingOrder;
    if (IsDraggedFaster(_mole, RUBBING_SPEED) && order < LIFT_ORDER)
        order += LIFT_ORDER;
    if (IsReleased(_mole) && order > LIFT_ORDER)
        order -= LIFT_ORDER;
    // Tested before the dodge, which would carry the mole off and spoil the distance.
    if (IsReleased(_mole) && Distance(_mole, _hammer) <= HAMMER_REACH)
        return Right(_hammer->position());
    if (IsAnythingReleased())
        Dodge();
    MoveToward(_mole, _arrHole[rd]->position() + PEEK, PEEK_SHARE);
}

void WhackAMole::Dodge() {
    rd = Random::inst().Range(0, static_cast<int>(_arrHole.size()));
    _mole->SetPosition(_arrHole[rd]->position());
}

} // namespace mirvel::teaser
