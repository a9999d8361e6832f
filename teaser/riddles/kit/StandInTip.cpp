/*
 * Builds a pill with a text and an icon on the level's widget canvas and puts the tip's component
 * on the pill. From then on the component offers pins while it is enabled, if that is its kind,
 * and leans the icon with the phone's acceleration for Turn and Shake. For every kind it draws a
 * mark at each finger except the pointer's.
 */
#include "teaser/riddles/kit/StandInTip.h"

#include <fmt/format.h>

#include "engine/graphics/Canvas.h"
#include "engine/input/Motion.h"
#include "engine/input/Touches.h"
#include "teaser/look/Parts.h"

namespace mirvel::teaser {
namespace {

constexpr Parts::Placement PILL{.position = {0, -368}, .size = {544, 56}};
constexpr Vec2 PIN_SIZE{88, 88};
constexpr float TURN_SHARE = 0.25f;

bool IsMotion(StandIn standIn) {
    return standIn == StandIn::Turn || standIn == StandIn::Shake;
}

} // namespace

void StandInTip::Add(Set& set, StandIn standIn) {
    using namespace Parts;
    SceneObject& pill = AddDisc(set.widgets(), "StandIn", "navy/85", PILL).object();
    Localize(AddText(pill, "Text", fmt::format("StandIn{}", standIn), {.position = {24, 0}, .size = {460, 52}},
                     {.size = 24, .color = "white"}));
    widgets::Image& icon =
        AddIcon(pill, IsMotion(standIn) ? "controls/icon_phone" : "controls/icon_mouse", 40, {-236, 0});
    icon.color = "yellow";
    pill.Add<StandInTip>(standIn)._icon = &icon.object();
}

void StandInTip::OnEnable() {
    Touches::pinsOffered = _standIn == StandIn::Pins;
}

void StandInTip::OnDisable() {
    Touches::pinsOffered = false;
}

// The phone leans as a plumb line inside it would say.
void StandInTip::OnUpdate() {
    if (!IsMotion(_standIn))
        return;
    const Vec3 pull = Motion::acceleration();
    // A pull of (0, -1) gives atan2(0, 1), which is 0 degrees, and a pull of (-1, 0) gives 90.
    // Writing 0 - pull.x avoids a negative zero, which would turn a phone held upside down to -180
    // instead of 180.
    const float degrees = Degrees(std::atan2(0 - pull.x, -pull.y));
    // Goes a quarter of the remaining way each update, which smooths the readings: towards 40
    // degrees it moves from 0 to 10, then to 17.5.
    _icon->localRotation = Lerp(_icon->localRotation, degrees, TURN_SHARE);
}

void StandInTip::Draw(Canvas& canvas) {
    canvas.Transform(Screen::FLIP_Y);
    for (const Finger& finger : Touches::all()) {
        if (finger.id != Touches::POINTER_ID)
            canvas.DrawPicture(Parts::Art("controls/pin"),
                               Rect::At(Screen::FlipY(finger.position) - PIN_SIZE / 2.0f, PIN_SIZE));
    }
}

} // namespace mirvel::teaser
