#pragma once

#include "engine/widgets/Widget.h"
#include "teaser/play/GameControllers.h"

namespace mirvel::teaser {

// Lets the question's text be dragged, or be the answer, whenever a level lets it take the pointer.
class QuestionManagers : public Behaviour {
public:
    bool _isRight = false;

protected:
    void OnCreate() override {
        auto* text = object().Get<widgets::Widget>();
        text->onPress.Add({this, &QuestionManagers::OnPress});
        text->onDrag.Add({this, &QuestionManagers::OnDrag});
    }

private:
    void OnPress(Vec2 pointer) {
        _offset = object().position() - pointer;
        if (_isRight)
            GameControllers::Instance->EffectCheck(true, object().position(), false);
    }

    void OnDrag(Vec2 pointer) {
        if (!GameControllers::Instance->_stopDrag)
            object().SetPosition(pointer + _offset);
    }

    Vec2 _offset{0, 0};
};

} // namespace mirvel::teaser
