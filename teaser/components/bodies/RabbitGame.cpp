/*
 * Walks a rabbit by three sprite buttons until it reaches the carrot or falls. Steer turns the
 * held button into `_State`, and Move acts on it at the next step, since it runs first. Collisions
 * grant a jump through `_canJump`, and jumping spends it. `_checkDone` holds back further verdicts
 * from the first result until InitLevel puts the rabbit back.
 */
#include "teaser/components/bodies/RabbitGame.h"

#include "engine/input/Touches.h"

namespace mirvel::teaser {
namespace {

constexpr float WALKING_SPEED = 1;
constexpr Vec2 JUMP_FORCE{0, 250};
constexpr float FALLEN_Y = -2.5f;
constexpr float CARROT_REACH = 0.5f;

} // namespace

void RabbitGame::OnStart() {
    _rbRabbit = _rabbit->Get<Rigidbody>();
    auto* collider = object().Get<BoxCollider>();
    if (!Require(_rbRabbit && collider, "a body and a collider"))
        return;
    // Any new contact of this collider grants the next jump, whatever it touches.
    collider->onCollisionEnter.Add({this, [this] { _canJump = true; }});
    _tempPosRabbit = _rabbit->position();
    if (_isCanDragQuestion)
        ui().CanDrag_TxtQuestion(true);
}

void RabbitGame::Step() {
    // Done at each step, so that the collider keeps up while the question is being dragged.
    if (_isCanDragQuestion)
        _ObjectColider->SetPosition(ui().questionInWorld());
    Move();
    if (Input::pointerHeld())
        Steer();
    // Comes after Steer, so that a release always ends in Idle and the rabbit stops.
    if (Input::pointerReleased())
        _State = Rabbit_State::Idle;
    CheckDone();
}

void RabbitGame::Move() {
    if (_State == Rabbit_State::ToLeft || _State == Rabbit_State::ToRight) {
        // One comparison sets both the way the sprite faces and the sign of the movement.
        const bool toLeft = SpriteOf(_rabbit).flipX = _State == Rabbit_State::ToLeft;
        // Scaled by the time step, so speed does not depend on the frame rate: a step of 0.02 s
        // moves 0.02 units.
        MoveBy(_rabbit, {(toLeft ? -WALKING_SPEED : WALKING_SPEED) * Time::delta(), 0});
    } else if (_State == Rabbit_State::Jump && std::exchange(_canJump, false)) {
        // The exchange in the condition has already spent the jump, so holding the button gives
        // one push per contact.
        _rbRabbit->AddForce(JUMP_FORCE);
    }
}

void RabbitGame::Steer() {
    if (Touches::count() > 1)
        game().TouchDown();
    // When the current object is none of the buttons, the state stays as it was.
    if (IsCurrent("Btn_Next"))
        _State = Rabbit_State::ToRight;
    else if (IsCurrent("Btn_Prev"))
        _State = Rabbit_State::ToLeft;
    else if (IsCurrent("Btn_Jump"))
        _State = Rabbit_State::Jump;
}

void RabbitGame::CheckDone() {
    // Without this, a fallen rabbit would be judged wrong again at every step until the restart.
    if (_checkDone)
        return;
    // Tested before the carrot, so a rabbit at -2.5 or lower fails even within reach of it.
    if (_rabbit->position().y <= FALLEN_Y) {
        _checkDone = true;
        Wrong();
        Invoke({this, &RabbitGame::InitLevel}, RETRY_SECONDS);
    } else if (Distance(_rabbit, _carrot) <= CARROT_REACH) {
        _checkDone = true;
        Right();
    }
}

void RabbitGame::InitLevel() {
    _rabbit->SetPosition(_tempPosRabbit);
    // Otherwise the speed gained in the fall would carry over into the new try.
    _rbRabbit->velocity = {0, 0};
    SpriteOf(_rabbit).flipX = false;
    _checkDone = false;
}

} // namespace mirvel::teaser
