#pragma once

#include "engine/physics/Rigidbody.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// The sprite buttons "Btn_Prev", "Btn_Next" and "Btn_Jump" take a rabbit to its carrot. It sits on the rabbit,
// whose collisions let it jump again.
class RabbitGame : public LevelScript {
public:
    enum class Rabbit_State { Idle, ToLeft, ToRight, Jump };

    ObjectRef _rabbit;
    ObjectRef _carrot;
    bool _isCanDragQuestion = false;
    ObjectRef _ObjectColider; // Follows the question, which makes that a platform.

private:
    void OnStart() override;
    void Step() override;
    void Move();
    void Steer();
    void CheckDone();
    void InitLevel();

    Rabbit_State _State = Rabbit_State::Idle;
    Weak<Rigidbody> _rbRabbit;
    Vec2 _tempPosRabbit{0, 0};
    bool _checkDone = false;
    bool _canJump = true;
};

} // namespace mirvel::teaser
