/*
 * Two flags drive the round: a release with no cloud near the sun sets _checkDone, which fades the
 * ice, and a release with the car as the current object sets _canMove, which drives it. Once the
 * sky has been clear, putting a cloud back does not stop the melting. InitLevel puts everything
 * back, both at the start and after a crash.
 */
#include "teaser/scripts/drag/LevelScript_33.h"

namespace mirvel::teaser {
namespace {

constexpr float SHADE_REACH = 1;
constexpr float CRASH_DISTANCE = 1;
constexpr float CAR_SPEED = 1;
constexpr float GOAL_X = 2;

} // namespace

void LevelScript_33::OnStart() {
    // Must be recorded before InitLevel, which moves everything to these positions.
    _starts = {{_Car, _Car->position()}};
    for (const ObjectRef& cloud : _arrCloud)
        _starts.emplace_back(cloud, cloud->position());
    InitLevel();
}

void LevelScript_33::InitLevel() {
    _checkDone = _canMove = false;
    for (const auto& [moved, start] : _starts)
        moved->SetPosition(start);
    ui().CanDrag_TxtQuestion(true);
    _ice->SetActive(true);
    SpriteOf(_ice).color.a = 1;
}

void LevelScript_33::Step() {
    if (IsAnythingReleased()) {
        const auto shades = [this](const ObjectRef& cloud) { return Distance(cloud, _theSun) <= SHADE_REACH; };
        _checkDone = _checkDone || std::ranges::none_of(_arrCloud, shades);
        _canMove = _canMove || game()._curentObject == _Car;
    }
    if (_checkDone && _ice->activeSelf())
        Melt();
    if (_canMove)
        Drive();
}

void LevelScript_33::Melt() {
    float& alpha = SpriteOf(_ice).color.a;
    alpha -= Time::delta();
    // From an alpha of 1 this takes about a second.
    if (alpha <= 0) {
        _ice->SetActive(false);
        alpha = 1;
    }
}

void LevelScript_33::Drive() {
    if (_ice->activeSelf() && Distance(_ice, _Car) <= CRASH_DISTANCE) {
        // Otherwise the next frame would report the same crash and schedule another InitLevel.
        _canMove = false;
        Wrong();
        ui().CanDrag_TxtQuestion(false);
        Invoke({this, &LevelScript_33::InitLevel}, RETRY_SECONDS);
    } else if (_Car->position().x < GOAL_X) {
        MoveBy(_Car, {CAR_SPEED * Time::delta(), 0});
    } else {
        _canMove = false;
        Right();
    }
}

} // namespace mirvel::teaser
