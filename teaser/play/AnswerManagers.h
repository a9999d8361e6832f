#pragma once

#include "teaser/play/Space.h"

namespace mirvel::teaser {

// Makes its object something to drag, scale or tap as an answer. It acts while the controller's current object
// has its object's name.
class AnswerManagers : public Behaviour {
public:
    bool _canDrag = false;
    bool _limitDrag = true; // To the play area.
    bool _canCheck = false; // A tap is an answer,
    bool _isRight = false;  // and this is the verdict.
    bool _canScale = false;
    float _minScale = 1;
    float _maxScale = 3;
    bool _isSavePos = false; // A release is wrong, and sends it back to `_tempPos`, where it started.
    Vec2 _tempPos{0, 0};
    bool _isDragToTarget = false; // Released near `_posTarget`, it glides there.
    Vec2 _posTarget{0, 0};

protected:
    void OnStart() override;
    void OnUpdate() override;
    int updateOrder() const override { return UpdateOrder::ANSWERS; }

private:
    void MouseDrag();
    void MouseUp();
    void LimitDrag(Vec2 least, Vec2 most);

    bool _isTouchUp = false;
};

} // namespace mirvel::teaser
