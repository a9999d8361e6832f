/*
 * Shows the figure, its bumps against walls and the trail effect behind it. RegisterTrails
 * supplies templates under the names by which SetType later loads them. The loaded copy is fitted
 * to the figure's size and held in `_wraLine`; PlaceTrail then moves it on late updates and
 * DrawTrail paints it when `shdow` is drawn. The effect's children are reached by index, so their
 * order is part of the contract.
 */
#include "games/escape_moonie/view/moonie/UIimaPlayer.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/loop/Engine.h"
#include "framework/loading/AssetManager.h"
#include "games/escape_moonie/model/moonie/MoonieModel.h"

namespace mirvel::UI::Moonie {
namespace {

using moonie::MoveDirection;

// Indexed by figure type. The length comes from FIGURE_TYPES, so a type added there without a
// colour here would get a null pointer.
constexpr std::array<const char*, moonie::FIGURE_TYPES> TRAIL_COLORS{"#B1D1FE", "#FFD4B3", "#B2E5C5", "#FAC3DF",
                                                                     "#CEC0F9"};
// The cell sizes at which the trail has its own width, and the rest of the effect its own size.
constexpr float TRAIL_CELL_SIZE = 130;
constexpr float EFFECT_CELL_SIZE = 100;
constexpr float TRAIL_WIDTH = 90;
constexpr float TRAIL_SECONDS = 0.22f;
constexpr float TRAIL_PAUSE_SECONDS = 0.3f;

// Types count from 0 and the names from 1, so type 0 is "Moonie_T1".
std::string TrailName(int figureType) {
    return fmt::format("Prefabs/Moonie/Moonie_T{}", figureType + 1);
}

// The trail has to be created first and the sparks second, since OnTrailLoaded and SetTrailShown
// fetch them as child 0 and child 1.
void BuildTrail(SceneObject& effect, Paint paint) {
    Trail& trail = effect.CreateChild("Trail").Add<Trail>();
    trail.paint = paint;
    trail.width = TRAIL_WIDTH;
    trail.seconds = TRAIL_SECONDS;
    effect.CreateChild("Sparks").Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                                      .burst = 8,
                                                                      .radius = 40,
                                                                      .lifetime = {0.4f, 0.6f},
                                                                      .speed = {120, 220},
                                                                      .drag = 4,
                                                                      .shape = ParticleShape::Star,
                                                                      .colors = {paint, "yellow"},
                                                                      .size = {18, 28},
                                                                      .endSize = 0.3f});
}

} // namespace

void UIimaPlayer::RegisterTrails() {
    for (int type = 0; type < moonie::FIGURE_TYPES; ++type)
        Template::Register(TrailName(type),
                           Detached{[type](SceneObject& effect) { BuildTrail(effect, TRAIL_COLORS[type]); }});
}

void UIimaPlayer::ConstructFromXML() {
    UIimaPlayerFields::ConstructFromXML();
    shdow->onDraw = {this, &UIimaPlayer::DrawTrail};
    // Runs whether or not an effect has been loaded, hence the check in PlaceTrail.
    Engine::onLateUpdate().Add({this, &UIimaPlayer::PlaceTrail});
}

void UIimaPlayer::Dispose() {
    // The effect goes before the fields it is drawn in. PlaceTrail and DrawTrail do nothing once
    // it is empty.
    _wraLine.reset();
    UIimaPlayerFields::Dispose();
}

void UIimaPlayer::SetType(int figureType) {
    // The picture changes at once, while an earlier trail stays until the new one arrives and
    // replaces it.
    imageType->SetSelectedIndex(figureType);
    AssetManager::LoadResource<Template>(TrailName(figureType), {this, &UIimaPlayer::OnTrailLoaded}, true);
}

void UIimaPlayer::OnTrailLoaded(const Template::Ref& effect) {
    if (!effect)
        return;
    SceneObject& copy = effect->Instantiate();
    // A figure 65 wide gets a width multiplier of 65 / 130 = 0.5, and below a scale of 65 / 100 =
    // 0.65.
    copy.child(0).Get<Trail>()->widthMultiplier = width() / TRAIL_CELL_SIZE;
    // The figure's centre, with y negated: a figure of 100 by 100 gives {50, -50}.
    copy.localPosition = Vec2(width(), -height()) / 2.0f;
    copy.localScale = size() / EFFECT_CELL_SIZE;
    _wraLine.emplace(copy);
    lineShow();
}

void UIimaPlayer::lineShow() {
    // Ends a pause already running, which would otherwise show the trail too early in the new one.
    // This stops every routine owned by the figure, so one added later under the same owner would
    // stop too.
    StopRoutines(this);
    StartRoutine(this, ShowTrailSoon());
}

Routine UIimaPlayer::ShowTrailSoon() {
    SetTrailShown(false);
    co_await Seconds(TRAIL_PAUSE_SECONDS);
    SetTrailShown(true);
}

void UIimaPlayer::SetTrailShown(bool shown) {
    // There may be no effect yet, or its object may be gone; either way there is nothing to
    // switch.
    if (const SceneObject* effect = _wraLine ? _wraLine->object() : nullptr) {
        effect->child(0).Get<Trail>()->SetEnabled(shown);
        effect->child(1).SetActive(shown);
    }
}

void UIimaPlayer::PlaceTrail() {
    if (_wraLine)
        _wraLine->Place(shdow->ToRoot());
}

void UIimaPlayer::DrawTrail(Canvas& canvas) const {
    if (_wraLine)
        _wraLine->Draw(canvas);
}

void UIimaPlayer::Bump(MoveDirection direction) {
    // Indexed by the direction's number, so the order has to match MoveDirection; the null entry
    // plays nothing. Bumps still playing are stopped first, so that two never move the figure at
    // once.
    const std::array<Transition*, 5> bumps{nullptr, up, bwlow, right, left};
    for (Transition* bump : bumps) {
        if (bump && bump->playing())
            bump->Stop();
    }
    if (Transition* bump = bumps[ToInt(direction)])
        bump->Play();
}

} // namespace mirvel::UI::Moonie
