/*
 * Stands a swinging string in for a line. RegisterTemplate stores a recipe of string, animator and
 * controller under one key; the constructor makes an instance of it, Play fits that instance to a
 * line and starts the clip, and the clip's pose function sets the bow that the string reads when
 * it is drawn. If the template cannot be loaded, the wrapper stays empty: the length is then 0,
 * and playing, stopping and drawing do nothing.
 */
#include "games/line_connect/view/weave/LineShakeEffect.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/effects/LineShakeAnimatorController.h"
#include "framework/loading/AssetManager.h"
#include "games/line_connect/model/weave/WeaveLineDefine.h"

namespace mirvel::line_connect {
namespace {

constexpr const char* CLIP = "LineShake";
constexpr float CLIP_SECONDS = 0.45f;
constexpr float SWINGS = 3;
constexpr float EFFECT_WIDTH = 200;
constexpr float WIDEST_BOW = 0.14f; // Of that width.
constexpr float THICKNESS = 8;
constexpr int CURVE_STEPS = 16;

// An upright string of length 1, bowed sideways. It is as thick at any scale.
class ShakingString : public Drawable {
public:
    Color mainColor = Color::White();
    float bow = 0;

    void Draw(Canvas& canvas) override {
        // The points are brought into world space before they are stroked, so the object's uneven
        // scale stretches the curve but not its thickness.
        const Affine toWorld = object().localToWorld();
        std::vector<Vec2> points;
        for (int step = 0; step <= CURVE_STEPS; ++step) {
            const float along = static_cast<float>(step) / CURVE_STEPS;
            // The sine is 0 at both ends, which keeps them fixed at -0.5 and 0.5, and 1 in the
            // middle, which moves by the whole bow.
            points.push_back(toWorld({bow * std::sin(along * PI), along - 0.5f}));
        }
        canvas.Stroke(Path::Polyline(points), mainColor, {.width = THICKNESS});
    }
};

void Swing(SceneObject& object, float progress) {
    // The factor 1 - progress lets three full swings die away to a straight string. The minus
    // sends the first swing to negative x: at progress 1/12 the bow is -0.14 * 11/12, about
    // -0.128, which the width of 200 turns into some 26 units.
    object.Get<ShakingString>()->bow = -WIDEST_BOW * (1 - progress) * std::sin(progress * SWINGS * 2 * PI);
}

} // namespace

void LineShakeEffect::RegisterTemplate() {
    Template::Register(WeaveLineDefine::LINE_SHAKE_EFFECT, [](SceneObject& object) {
        object.Add<ShakingString>();
        object.Add<Animator>().AddClip(CLIP, {.seconds = CLIP_SECONDS, .pose = &Swing});
        object.Add<LineShakeAnimatorController>();
    });
}

LineShakeEffect::LineShakeEffect() {
    SetTouchable(false);
    if (const Template::Ref curve = AssetManager::Load<Template>(WeaveLineDefine::LINE_SHAKE_EFFECT))
        _wrapper.emplace(curve->Instantiate());
    // Keeps the new instance hidden until the first Play.
    Stop();
}

void LineShakeEffect::Dispose() {
    _wrapper.reset();
    Element::Dispose();
}

float LineShakeEffect::seconds() const {
    return effect() ? effect()->Get<LineShakeAnimatorController>()->GetLengthByName(CLIP) : 0;
}

// The effect's y and its rotation run against the screen's.
void LineShakeEffect::Play(const Element& line, Color color, bool swingsLeft) {
    SceneObject* object = effect();
    if (!object)
        return;
    _wrapper->Place(ToRoot());
    object->SetActive(true);
    object->Get<ShakingString>()->mainColor = color;
    // The string has length 1, so this scale makes it as long as the line, while the bow is
    // measured in EFFECT_WIDTH.
    object->localScale = {EFFECT_WIDTH, line.height()};
    object->localPosition = line.box().center() * Vec2(1, -1);
    // The curve is the same from both ends, so a half turn changes nothing but the side of the
    // first swing.
    object->localRotation = -line.rotation() + (swingsLeft ? 0 : Degrees(PI));
    object->Get<LineShakeAnimatorController>()->Play(CLIP);
}

void LineShakeEffect::Stop() {
    if (effect())
        effect()->SetActive(false);
}

void LineShakeEffect::DrawContent(Canvas& canvas) {
    if (_wrapper)
        _wrapper->Draw(canvas);
}

} // namespace mirvel::line_connect
