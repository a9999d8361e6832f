/*
 * Runs a level from press to verdict and on to the next scene. A press picks an object and notes
 * where it began; answer scripts then drag or scale that object and report its release to TouchUp,
 * which passes taps on to EffectCheck. A right answer locks the verdict and opens the complete
 * panel after a delay. Progress and hint keys are kept in Prefs, so they outlast the scene.
 */
#include "teaser/play/GameControllers.h"

#include <limits>

#include "engine/input/Motion.h"
#include "engine/input/Touches.h"
#include "engine/loop/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/widgets/WidgetCanvas.h"
#include "platform/ads/ADManager.h"
#include "teaser/KeySave.h"
#include "teaser/SoundManager.h"
#include "teaser/TeaserScenes.h"
#include "teaser/play/UiControllers.h"

namespace mirvel::teaser {
namespace {

constexpr uint32_t PICKED_LAYERS = ~(1u << 2);
constexpr float TAP_PIXELS = 10;
constexpr float SCALE_PER_PINCHED_PIXEL = 0.01f;
constexpr float SCALE_PER_NOTCH = 0.1f;
constexpr float SMALLEST_PINCH = 1;
constexpr float COMPLETE_PANEL_SECONDS = 0.5f;
constexpr float TIPS_PANEL_SECONDS = 0.2f;

// The new scene is added rather than put in place of all others, so the lobby behind stays loaded.
void LeaveFor(const char* scene) {
    Scenes::Unload(TeaserScenes::GAME_PLAY);
    Scenes::Load(scene, LoadMode::Additive);
    SoundManager::PlayClick();
}

} // namespace

void GameControllers::OnCreate() {
    FirstInstance::OnCreate();
    Touches::multiTouchEnabled = true;
}

void GameControllers::OnDestroy() {
    Touches::multiTouchEnabled = false;
}

void GameControllers::OnStart() {
    // The upper bound is one past the last level: with 30 levels a stored 30 stays 30, and
    // InitLevel then makes no level.
    _level = std::clamp(Prefs::GetInt(KeySave::levelPlay), 0, static_cast<int>(_ArrLevel.size()));
    InitLevel(_level);
    GetKey();
}

void GameControllers::OnUpdate() {
    if (!Input::pointerPressed())
        return;
    EffectTouch();
    TouchDown();
}

void GameControllers::InitLevel(int Lv) {
    _stopDrag = false;
    UiControllers::Instance->UI_OnGamePlay();
    // Cleared before the level is made, so that its scripts don't meet the last level's verdict.
    _checkComplete = _checkFalse = _checkDone = false;
    Motion::Reset();
    if (Lv >= 0 && Lv < std::ssize(_ArrLevel))
        _objectLevel = &_ArrLevel[Lv]->Instantiate(&object());
}

void GameControllers::GetKey() {
    txtKey->text = std::to_string(KeySave::hintKeys());
}

void GameControllers::EffectTouch() {
    _effectTouch->Instantiate(&object()).SetPosition(PointerInWorld());
}

void GameControllers::TouchDown() {
    _curentObject = ChooseObject();
    // A press on a widget still picks the object under it, but that object can't be dragged.
    _checkCanDrag = _curentObject && !IsMouseOverUi();
    if (!_checkCanDrag)
        return;
    _tempPosMouse = Input::pointer();
    // Keeps the object from jumping to the pointer: picked at (1, 2) with the pointer at (0.5, 2),
    // it stays (0.5, 0) away.
    _mOffset = _curentObject->position() - PointerInWorld();
}

void GameControllers::TouchUp(bool check, Vec2 pos) {
    _curentObject = nullptr;
    // The limit itself still counts: a move of 6 across and 8 up is exactly 10 pixels, so it is a
    // tap.
    if (glm::distance(Input::pointer(), _tempPosMouse) <= TAP_PIXELS)
        EffectCheck(check, pos, true);
}

SceneObject* GameControllers::ChooseObject() {
    const Vec2 screen = Touches::count() > 1 ? Touches::all().back().position : Input::pointer();
    const BoxCollider* hit = Raycast2DWithOrder(ToWorld(screen), PICKED_LAYERS);
    return hit ? &hit->object() : nullptr;
}

BoxCollider* GameControllers::Raycast2DWithOrder(Vec2 origin, uint32_t layerMask) {
    const std::vector<BoxCollider*> hits = BoxCollider::AllAt(origin, layerMask);
    // Remains the answer if the first hit has no sprite, since the loop then ends before
    // comparing.
    BoxCollider* best = hits.empty() ? nullptr : hits.front();
    int bestLayer = std::numeric_limits<int>::max();
    int bestOrder = std::numeric_limits<int>::max();
    for (BoxCollider* hit : hits) {
        const auto* sprite = hit->object().Get<SpriteRenderer>();
        if (!sprite)
            break;
        // Layer 0 with order 1 beats layer 1 with order 9; within layer 0, order 5 beats order 1.
        if (sprite->sortingLayer < bestLayer ||
            (sprite->sortingLayer == bestLayer && sprite->sortingOrder > bestOrder)) {
            best = hit;
            bestLayer = sprite->sortingLayer;
            bestOrder = sprite->sortingOrder;
        }
    }
    return best;
}

bool GameControllers::IsMouseOverUi() {
    return widgets::WidgetCanvas::IsOverWidget(Input::pointer());
}

void GameControllers::DragObject(SceneObject* obj) const {
    if (obj && _checkCanDrag)
        obj->SetPosition(PointerInWorld() + _mOffset);
}

void GameControllers::ScaleControl(SceneObject& obj, float minSize, float maxSize) {
    if (Touches::count() != 2)
        return Scale(obj, Input::wheel() * SCALE_PER_NOTCH, minSize, maxSize);
    const Finger& one = Touches::all()[0];
    const Finger& other = Touches::all()[1];
    // A finger's position less its delta is where it was before this move.
    const float before = glm::distance(one.position - one.delta, other.position - other.delta);
    const float now = glm::distance(one.position, other.position);
    // Fingers that go from 100 to 150 pixels apart give -0.5, and Scale subtracts it, so spreading
    // them enlarges the object.
    Scale(obj, (before - now) * SCALE_PER_PINCHED_PIXEL, SMALLEST_PINCH, maxSize);
}

void GameControllers::Scale(SceneObject& obj, float size, float minSize, float maxSize) {
    // The x scale is used for both axes, so the result is uniform.
    obj.localScale = Vec2(glm::clamp(obj.localScale.x - size, minSize, maxSize));
}

float GameControllers::GetSpeedMouseDrag() {
    if (!Input::pointerHeld())
        return 0;
    // The position is stored even on the frame of a press, which itself reports 0, so the jump
    // from the last release isn't taken for speed. Half a screen width in 0.25 seconds gives 2.
    const Vec2 delta = (Input::pointer() - std::exchange(lastPos, Input::pointer())) / Screen::SIZE;
    return Input::pointerPressed() || Time::delta() <= 0 ? 0 : glm::length(delta) / Time::delta();
}

void GameControllers::EffectCheck(bool check, Vec2, bool) {
    // A wrong answer doesn't lock anything; the player may try again.
    if (_checkComplete)
        return;
    (check ? _checkComplete : _checkFalse) = true;
    (check ? _effectRight : _effectWrong)->Instantiate(UiControllers::Instance->_panelGamePlay);
    if (check)
        Invoke({this, &GameControllers::ProcessCompleteLv}, COMPLETE_PANEL_SECONDS);
}

void GameControllers::ProcessCompleteLv() {
    UiControllers::Instance->UI_OnCompleteLv();
}

void GameControllers::ButtonAnim() {
    const widgets::Widget* selected = widgets::WidgetCanvas::selected();
    if (auto* animator = selected ? selected->object().Get<Animator>() : nullptr)
        animator->Play("Scale");
}

void GameControllers::Btn_Tips() {
    // One action serves both the check and the call, so that IsInvoking recognises a pending
    // panel.
    const Action show{this, &GameControllers::Btn_Tips_Process};
    const int keys = KeySave::hintKeys();
    // A second click on the way to the panel, or one after the answer, would spend a key for nothing.
    if (keys <= 0 || _checkComplete || IsInvoking(show))
        return;
    ButtonAnim();
    Invoke(show, TIPS_PANEL_SECONDS);
    SoundManager::PlayClick();
    // The key is spent at the click, before the panel opens; GetKey then reads the stored count
    // back into the label.
    Prefs::SetInt(KeySave::KeyHelp, keys - 1);
    GetKey();
}

void GameControllers::Btn_Tips_Process() {
    UiControllers::Instance->UI_OnShowTips();
    SoundManager::PlayClick();
}

// The callback is the one the Next button uses, so a skipped level is stored as won.
void GameControllers::WatchVideosADS() {
    ADManager::ShowVideo({this, &GameControllers::Btn_OnPlay}, ADTag::SkipLevel_Kalo);
}

void GameControllers::Btn_OnPlay() {
    Prefs::SetInt(KeySave::levelPlay, _level + 1);
    // Replaying an old level must not add a win: with 4 stored, finishing level 4 makes it 5,
    // while level 2 leaves it at 4.
    if (const int won = Prefs::GetInt(KeySave::levelWin); _level >= won)
        Prefs::SetInt(KeySave::levelWin, won + 1);
    LeaveFor(TeaserScenes::GAME_PLAY);
}

void GameControllers::Btn_OnPlay_Process() {
    if (_objectLevel)
        _objectLevel->Destroy();
    // Must be read before InitLevel clears it. An unsolved level simply starts again.
    if (_checkComplete)
        ++_level;
    InitLevel(_level);
    SoundManager::PlayClick();
}

// The fresh controller reads the stored level in its OnStart.
void GameControllers::Btn_Reload() {
    ADManager::ShowCustom(ADTag::InGameBtnAD, true);
    LeaveFor(TeaserScenes::GAME_PLAY);
}

void GameControllers::Btn_BackHome() {
    LeaveFor(TeaserScenes::MENU);
}

} // namespace mirvel::teaser
