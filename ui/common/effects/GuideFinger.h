#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/GlobalData.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel {

// The tutorial hand for games that draw in the scene: the UI's hand, with its fingertip on the object.
class GuideFinger : public Drawable {
public:
    // For playing its transitions. Null until the object has been active.
    UI::Common::UICommonGuideFrame* frame() const { return _frame.get(); }

    void Draw(Canvas& canvas) override {
        const CanvasScope scope(canvas);
        canvas.Transform(object().localToWorld() * Affine::Scaling(Vec2(1, -1) / GlobalData::PIXELS_PER_UNIT) *
                         Affine::Translation(-UI::Common::UICommonGuideFrame::FINGERTIP));
        if (_frame)
            _frame->DrawContent(canvas);
    }

protected:
    void OnCreate() override { _frame = UI::Common::UICommonGuideFrame::CreateInstance(); }
    void OnDestroy() override { _frame.reset(); }

private:
    Owned<UI::Common::UICommonGuideFrame> _frame;
};

} // namespace mirvel
