/*
 * Runs a race between two rivals that move by themselves and a bunny that moves only by clicks.
 * Step advances the rivals and looks for a winner while _isStarted is set. After a loss _canClick
 * keeps the button dead until Init has put the runners back for a rematch.
 */
#include "teaser/scripts/gesture/LevelScript_19.h"

#include "engine/input/Touches.h"
#include "teaser/text/Localizator.h"

namespace mirvel::teaser {
namespace {

constexpr float MONKEY_SPEED = 1;
constexpr float PONY_SPEED = 1.5f;
constexpr float BUNNY_HOP = 0.2f;
constexpr float FINISH_X = 1.5f;
constexpr float GRIP_REACH = 0.5f;
constexpr float REMATCH_SECONDS = 1;

bool HasFinished(const ObjectRef& runner) {
    return runner->position().x > FINISH_X;
}

} // namespace

void LevelScript_19::OnStart() {
    // The starts are taken before Init, which sends the runners back to them.
    _rivals = {{_Monkey, MONKEY_SPEED, _Monkey->position()}, {_Pony, PONY_SPEED, _Pony->position()}};
    _bunnyStart = _Bunny->position();
    Init();
}

void LevelScript_19::Init() {
    _canClick = true;
    _isStarted = false;
    _txtShowButton->text = Localizator::GetLoc("StartRace");
    for (Rival& rival : _rivals) {
        rival.heldBy.reset();
        rival.runner->SetPosition(rival.start);
    }
    _Bunny->SetPosition(_bunnyStart);
}

void LevelScript_19::ClickButton() {
    if (!_canClick)
        return;
    // The exchange yields the old value, so the first click only starts the race and later ones
    // move the bunny.
    if (std::exchange(_isStarted, true))
        MoveBy(_Bunny, {BUNNY_HOP, 0});
    else
        _txtShowButton->text = Localizator::GetLoc("Go");
}

void LevelScript_19::Step() {
    if (!_isStarted)
        return;
    for (Rival& rival : _rivals)
        rival.Run();
    // The rivals are checked first, so a tie within one frame is lost.
    if (HasFinished(_Monkey) || HasFinished(_Pony)) {
        _canClick = _isStarted = false;
        Wrong();
        Invoke({this, &LevelScript_19::Init}, REMATCH_SECONDS);
    } else if (HasFinished(_Bunny)) {
        Right();
    }
}

void LevelScript_19::Rival::Run() {
    for (const Finger& finger : Touches::all()) {
        // Only the landing has to be near the runner. After that the grip goes by the finger's id,
        // wherever the finger slides.
        if (finger.phase == TouchPhase::Began && Distance(runner, ToWorld(finger.position)) <= GRIP_REACH)
            heldBy = finger.id;
    }
    if (const Finger* grip = heldBy ? Touches::Find(*heldBy) : nullptr; grip && grip->phase != TouchPhase::Ended)
        return;
    heldBy.reset();
    MoveBy(runner, {speed * Time::delta(), 0});
}

} // namespace mirvel::teaser
