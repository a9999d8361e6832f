/*
 * Shows the curve model's board and passes the finger on to it. The model answers with events, and
 * their handlers redraw the links, the drawing curve and the effect on the start point. Undo and
 * hint move the model's drawing curve with a tween; meanwhile touches are switched off, and the
 * move and end handlers return early. The finger and the hint both end in CompleteHandle when the
 * model reports a complete board. The owner must set both callbacks before the first touch, undo
 * or hint.
 */
#include "games/one_stroke/curve/OneLineCurvePlayView.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/sound/SoundTool.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"

namespace mirvel::one_stroke {
namespace {

using Define = OneLineCurveDefine;
using Event = OneLineCurveEvent;
using View = OneLineCurvePlayView;

// In level units, where y points up, so the shadow lies a little below.
constexpr Point SHADOW_OFFSET{0, -0.04};
constexpr double MIDDLE_T = 0.5;
constexpr float RESET_FLASH_SECONDS = 1;

} // namespace

void OneLineCurvePlayView::OnCreate() {
    OneLineCurveModel& model = _modelOneLineCurve;
    // Loaded first, because points and arrows take their sprites from it as they are created.
    _atlas = CurveAtlas::Load(Define::ONE_LINE_CURVE_TEXTURE);
    for (const Point position : model.lstAllPoint)
        CreatePoint(position);
    for (const OneLineCurveCurveData& link : model.levelData.lstCurve) {
        // In the order of the level's links, so that a curve index of the model also finds its
        // renderer here.
        _lstCurve.push_back(&SpawnCurve(Layer::Link));
        _lstCurve.back()->SetCurve(link.Shape());
        // The shape is set only here and later changes concern just the ribbon and the layer, so
        // the raster can be kept.
        _lstCurve.back()->isStill = true;
        if (link.isOneWay)
            CreateArrow(link.Shape());
    }
    _drawingCurve = &SpawnCurve(Layer::DrawingCurve);
    RefreshAll();

    // The handlers use the renderers and points made above, so they are added only when these
    // exist.
    model.AddListener(Event::MAIN_COLOR_CHANGE, {this, &View::OnMainColorChange});
    model.AddListener(Event::CURR_START_POINT_CHANGE, {this, &View::RefreshStartPointEffect});
    model.AddListener(Event::CURR_DRAWING_CURVE_UPDATE, {this, &View::RefreshDrawingCurve});
    model.AddListener(Event::ADD_CURVE, {this, &View::OnAddCurve});
    model.AddListener(Event::UNDO, {this, &View::OnUndo});
    model.AddListener(Event::RESET, {this, &View::OnReset});
    model.AddListener(Event::TIP, {this, &View::OnTip});
}

SceneObject& OneLineCurvePlayView::Spawn(std::string_view templateName, Layer layer, Point position) {
    SceneObject& spawned = Template::Load(templateName)->Instantiate(&object());
    spawned.localPosition = position;
    // An effect is built from several components, so each drawable gets the layer, not just the
    // first.
    for (Drawable* drawable : spawned.GetAllInChildren<Drawable>())
        drawable->sortingOrder = ToInt(layer);
    return spawned;
}

CurveRenderer& OneLineCurvePlayView::SpawnCurve(Layer layer) {
    CurveRenderer& curve = *Spawn(Define::CURVE_TEMPLATE, layer).Get<CurveRenderer>();
    curve.smoothness = Define::SMOOTHNESS;
    return curve;
}

SceneObject& OneLineCurvePlayView::SpawnPointEffect(Layer layer, Point position) {
    return Spawn(Colored(Define::POINT_EFFECT), layer, position);
}

void OneLineCurvePlayView::CreatePoint(Point position) {
    SetSprite(Spawn(Define::POINT_TEMPLATE, Layer::PointShadow, position + SHADOW_OFFSET), Define::POINT_SHADOW_IMG);
    // Only the point is remembered, because its sprite follows the main colour while the shadow's
    // stays the same.
    _lstPoint.push_back(&Spawn(Define::POINT_TEMPLATE, Layer::Point, position));
}

// The arrow keeps its turn, so its picture is turned instead of its object: painting it then needs no filtering.
void OneLineCurvePlayView::CreateArrow(const Curve& curve) {
    // A link running to the right gives 0 degrees, so the arrow's picture has to point right. One
    // running along (1, 1) gives 45, and its picture is turned by -45.
    const Vec2 tangent = curve.TangentAt(MIDDLE_T);
    const float degrees = Degrees(std::atan2(tangent.y, tangent.x));
    const auto turned = [&](SceneObject& target, const std::string& name) {
        if (const Sprite* sprite = _atlas.FindSprite(name)) {
            Sprite& shown = target.Get<SpriteRenderer>()->sprite;
            shown = *sprite;
            // Pictures have y down, so a turn to the left is a negative one.
            shown.picture = Picture::Turned(sprite->picture, -degrees);
        }
    };
    turned(Spawn(Define::ARROW_TEMPLATE, Layer::ArrowShadow, curve.At(MIDDLE_T) + SHADOW_OFFSET),
           Define::ARROW_SHADOW_IMG);
    turned(Spawn(Define::ARROW_TEMPLATE, Layer::Arrow, curve.At(MIDDLE_T)), Define::ARROW_IMG);
}

// Until a colour is picked this names no sprite, which leaves the pictures as they are.
std::string OneLineCurvePlayView::Colored(std::string_view pattern) const {
    // The model counts colours from 0 and the atlas names count from 1, so colour 2 asks for
    // number 3.
    return Format(pattern, _modelOneLineCurve.mainColor() + 1);
}

void OneLineCurvePlayView::SetSprite(SceneObject& target, const std::string& name) const {
    if (const Sprite* sprite = _atlas.FindSprite(name))
        target.Get<SpriteRenderer>()->sprite = *sprite;
}

void OneLineCurvePlayView::SetRibbon(CurveRenderer& target, const std::string& name) const {
    if (const Ribbon* ribbon = _atlas.FindRibbon(name))
        target.ribbon = *ribbon;
}

void OneLineCurvePlayView::RefreshAll() {
    for (SceneObject* point : _lstPoint)
        SetSprite(*point, Colored(Define::POINT_IMG));
    for (int index = 0; index < std::ssize(_lstCurve); ++index)
        RefreshCurve(index);
    RefreshDrawingCurve();
}

void OneLineCurvePlayView::RefreshCurve(int curveIndex) {
    const int left = _modelOneLineCurve.DrawsLeft(curveIndex);
    CurveRenderer& curve = *_lstCurve[curveIndex];
    // A link with two draws left gets the dashed background, with one left the plain background,
    // and with none left the main colour.
    SetRibbon(curve, left > 1    ? Define::CURVE_DASH_BG_IMG
                     : left == 1 ? Define::CURVE_BG_IMG
                                 : Colored(Define::CURVE_IMG));
    // Where links cross, a drawn one lies on top of those not drawn yet.
    curve.sortingOrder =
        ToInt(_modelOneLineCurve.lstCurveModel[curveIndex].drawCount > 0 ? Layer::DrawnLink : Layer::Link);
}

// It looks as the link will once it is drawn.
void OneLineCurvePlayView::RefreshDrawingCurve() {
    const auto& [curveIndex, t, isReverse] = _modelOneLineCurve.currDrawingCurve;
    _drawingCurve->SetEnabled(curveIndex != NO_CURVE);
    if (curveIndex == NO_CURVE)
        return;
    // With two draws left it already has the look of one left, and with one left the main colour.
    SetRibbon(*_drawingCurve,
              _modelOneLineCurve.DrawsLeft(curveIndex) > 1 ? Define::CURVE_BG_IMG : Colored(Define::CURVE_IMG));
    _drawingCurve->SetCurve(_modelOneLineCurve.lstCurveModel[curveIndex].curve, t, isReverse);
}

void OneLineCurvePlayView::RefreshStartPointEffect() {
    const OneLineCurveModel& model = _modelOneLineCurve;
    // With links drawn, a cleared start point leaves the effect where it is. This happens on
    // completion, when the window's controller clears the point.
    if (model.currStartPoint() == NO_POINT && !model.lstDrawModel.empty())
        return;
    if (_pointEffect)
        _pointEffect->Destroy();
    if (model.currStartPoint() == NO_POINT)
        return;
    const Point position = model.lstAllPoint[model.currStartPoint()];
    // At a dead end the alarm replaces the coloured ripples.
    _pointEffect = model.IsStuck() ? &Spawn(Define::FAIL_POINT_EFFECT, Layer::StartEffect, position)
                                   : &SpawnPointEffect(Layer::StartEffect, position);
}

void OneLineCurvePlayView::OnPlayViewTouchBegin(Point touchPos) {
    _modelOneLineCurve.ChooseStartPoint(touchPos);
    // The touch counts as a first move too. The start point has to be chosen before it, since a
    // move without one does nothing.
    OnPlayViewTouchMove(touchPos);
}

void OneLineCurvePlayView::OnPlayViewTouchMove(Point touchPos) {
    // A finger that is still down while an undo or hint plays would otherwise set the same drawing
    // curve as the tween.
    if (_modelOneLineCurve.currStartPoint() == NO_POINT || _animation.IsPlaying())
        return;
    _modelOneLineCurve.SetCurrDrawingCurve(touchPos);
    // Completing clears the start point through the window, so moves that still follow stop at the
    // check above and do not complete again.
    if (_modelOneLineCurve.CheckComplete())
        CompleteHandle();
}

// The model keeps the link that was under the finger, so that the next touch goes on with it.
void OneLineCurvePlayView::OnPlayViewTouchEnd() {
    if (_animation.IsPlaying())
        return;
    _modelOneLineCurve.LiftFinger();
    // Only the renderer is switched off; the next update of the drawing curve switches it on
    // again.
    _drawingCurve->SetEnabled(false);
}

void OneLineCurvePlayView::OnMainColorChange() {
    RefreshAll();
    // RefreshAll does not touch this effect, whose colour lies in its template, so it has to be
    // spawned again.
    RefreshStartPointEffect();
}

void OneLineCurvePlayView::OnAddCurve(const Payload& curveIndex) {
    RefreshCurve(std::any_cast<int>(curveIndex));
    // The note goes up with each link added in a row, and a longer run repeats the last sound.
    const int note = std::min(_modelOneLineCurve.continuousAddCurveCount, Define::CONTINUOUS_ADD_SOUND_COUNT);
    SoundTool::inst().PlaySoundEffect("Sound/" + Format(Define::SOUND_ADD_CURVE, note));
}

void OneLineCurvePlayView::OnUndo(const Payload& drawModel) {
    const auto link = std::any_cast<OneLineCurveCurveDrawModel>(drawModel);
    RefreshCurve(link.curveIndex);
    // The link below has its undone look already, and the drawing curve shrinks over it from the
    // end back to the start.
    Animate(link, link.endT(), link.startT(), {this, &View::EndAnimation});
}

void OneLineCurvePlayView::OnReset() {
    RefreshAll();
    FlashPoints();
}

void OneLineCurvePlayView::OnTip() {
    OnReset();
    // Puts the start point, and with it the effect, where the first hinted link begins. Without a
    // next link it stays as it is.
    if (const std::optional<OneLineCurveTipData> next = _modelOneLineCurve.NextTip())
        _modelOneLineCurve.SetCurrStartPoint(_modelOneLineCurve.StartPointOf(*next));
    AutoDrawCurve();
}

void OneLineCurvePlayView::FlashPoints() {
    // An earlier flash still waiting would otherwise wake up and clear the new effects too early.
    StopRoutine(_routineReset);
    _routineReset = StartRoutine(this, ShowResetEffect());
}

Routine OneLineCurvePlayView::ShowResetEffect() {
    const auto clear = [this] {
        for (const Weak<SceneObject>& effect : std::exchange(_lstResetPointEffect, {}))
            effect->Destroy();
    };
    // Removes what a stopped flash has left, as that one never came to its own clearing.
    clear();
    for (const Point position : _modelOneLineCurve.lstAllPoint)
        _lstResetPointEffect.emplace_back(&SpawnPointEffect(Layer::ResetEffect, position));
    co_await Seconds(RESET_FLASH_SECONDS);
    clear();
}

void OneLineCurvePlayView::Animate(OneLineCurveCurveDrawModel link, double fromT, double toT, Action onDone) {
    // Copies the link and both parameters, because the tween calls it after this method has
    // returned. From 1 to 0, a share of 0.25 gives t = 0.75. Each step goes through the model,
    // whose update event redraws the curve.
    const auto show = [=, this](float share) {
        _modelOneLineCurve.UpdateDrawingCurve({link.curveIndex, Lerp(fromT, toT, share), link.isReverse});
    };
    setTouchable(false);
    // Places the curve at its starting parameter at once, without waiting for the tween's first
    // step.
    show(0);
    _animation.Kill();
    _animation = Tween::Progress(this, {.seconds = Define::AUTO_DRAW_ONC_CURVE_TIME, .ease = Ease::Linear}, show)
                     .OnComplete(std::move(onDone));
}

// Plays one link and is called again when that link is finished, so the hint is a chain of tweens
// and not a loop. It ends when tipDrawCount reaches tipStep.
void OneLineCurvePlayView::AutoDrawCurve() {
    // Asked before the step count: if the hint's last step also completes the board, the game must
    // end rather than give touches back.
    if (_modelOneLineCurve.CheckComplete())
        return CompleteHandle();
    if (_modelOneLineCurve.tipDrawCount >= _modelOneLineCurve.tipStep)
        return EndAnimation();
    // Counts on the model having a next link as long as the board is incomplete and steps remain.
    const OneLineCurveTipData link = *_modelOneLineCurve.NextTip();
    const auto finish = [this, link] {
        _modelOneLineCurve.FinishCurve(link, true);
        AutoDrawCurve();
    };
    Animate(link, link.startT(), link.endT(), {this, finish});
}

// The common end of undo and hint, and the only place in the view that turns touches on again;
// completion leaves them off.
void OneLineCurvePlayView::EndAnimation() {
    _animation.Kill();
    _modelOneLineCurve.UpdateDrawingCurve({});
    setTouchable(true);
}

void OneLineCurvePlayView::CompleteHandle() {
    setTouchable(false);
    FlashPoints();
    onComplete();
}

} // namespace mirvel::one_stroke
