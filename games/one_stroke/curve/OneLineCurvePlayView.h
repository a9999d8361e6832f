#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "games/one_stroke/curve/CurveRenderer.h"
#include "games/one_stroke/model/curve/OneLineCurveModel.h"

namespace mirvel::one_stroke {

// The board of OneLineCurveModel as scene objects below its own, in level units with y up. It follows the model's
// events, passes the finger on, and plays the undo and the hint, during which the player has to wait.
class OneLineCurvePlayView : public Behaviour {
public:
    void OnPlayViewTouchBegin(Point touchPos);
    void OnPlayViewTouchMove(Point touchPos);
    void OnPlayViewTouchEnd();

    Callback<void(bool touchable)> setTouchable;
    Action onComplete; // Once, when the last link is drawn.

protected:
    void OnCreate() override;

private:
    // From the bottom.
    enum class Layer {
        Link,
        DrawnLink,
        DrawingCurve,
        PointShadow,
        Point,
        ArrowShadow,
        Arrow,
        ResetEffect,
        StartEffect
    };

    SceneObject& Spawn(std::string_view templateName, Layer layer, Point position = {});
    CurveRenderer& SpawnCurve(Layer layer);
    SceneObject& SpawnPointEffect(Layer layer, Point position);
    void CreatePoint(Point position);
    void CreateArrow(const Curve& curve);

    std::string Colored(std::string_view pattern) const;
    void SetSprite(SceneObject& target, const std::string& name) const;
    void SetRibbon(CurveRenderer& target, const std::string& name) const;
    void RefreshAll();
    void RefreshCurve(int curveIndex);
    void RefreshDrawingCurve();
    void RefreshStartPointEffect();

    void OnMainColorChange();
    void OnAddCurve(const Payload& curveIndex);
    void OnUndo(const Payload& drawModel);
    void OnReset();
    void OnTip();

    void FlashPoints();
    Routine ShowResetEffect();
    // Runs the drawing curve along a link from one parameter to another, and then calls back.
    void Animate(OneLineCurveCurveDrawModel link, double fromT, double toT, Action onDone);
    void AutoDrawCurve();
    void EndAnimation();
    void CompleteHandle();

    OneLineCurveModel& _modelOneLineCurve = OneLineCurveModel::inst();
    CurveAtlas _atlas;
    std::vector<CurveRenderer*> _lstCurve;
    CurveRenderer* _drawingCurve = nullptr;
    std::vector<SceneObject*> _lstPoint;
    Weak<SceneObject> _pointEffect; // On the stroke's end: in its colour, or the fail effect.
    std::vector<Weak<SceneObject>> _lstResetPointEffect;
    RoutineId _routineReset{};
    Tween _animation;
};

} // namespace mirvel::one_stroke
