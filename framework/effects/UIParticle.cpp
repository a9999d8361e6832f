/*
 * Hosts a copy of a particle template in the UI and keeps it aligned with this component. The
 * first `Play` creates the copy and its monitor, later calls reuse them, and the monitor's
 * completion is passed on through `onPlayComplete`. Until then there is nothing to stop, place or
 * draw.
 */
#include "framework/effects/UIParticle.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "framework/config/GlobalData.h"
#include "framework/effects/ParticleSystemTool.h"

namespace mirvel {

UIParticle::UIParticle(Template::Ref effect, bool autoPlay, bool needZoom)
    : _template(std::move(effect)), _autoPlay(autoPlay), _needZoom(needZoom) {
    SetTouchable(false);
    onPositionChanged.Add({this, &UIParticle::Place});
    onAddedToStage.Add({this, &UIParticle::Place});
    // Placing again in every late update also catches moves that do not change this component's
    // own position, such as those of an ancestor.
    Engine::onLateUpdate().Add({this, &UIParticle::Place});
    if (_autoPlay)
        Play();
}

void UIParticle::Dispose() {
    _wrapper.reset();
    // Without listeners, a disposed effect can no longer report completion.
    onPlayComplete.Clear();
    Component::Dispose();
}

void UIParticle::Play() {
    // With a null template, or after disposal, no copy is made and the call does nothing.
    if (!_wrapper && _template && !IsDisposed())
        Instantiate();
    if (_monitor)
        _monitor->Play();
}

void UIParticle::Stop() {
    if (_monitor)
        _monitor->Stop();
}

void UIParticle::SetAutoPlay(bool autoPlay) {
    // Setting the value it already has neither restarts nor stops the effect.
    if (std::exchange(_autoPlay, autoPlay) == autoPlay)
        return;
    if (autoPlay)
        Play();
    else
        Stop();
}

void UIParticle::SetScaleLength(float length) {
    // The length is not remembered: before the first `Play` there is no system to take it.
    if (ParticleSystem* system = particle() ? particle()->GetInChildren<ParticleSystem>() : nullptr)
        system->settings.lengthScale = length;
}

void UIParticle::DrawContent(Canvas& canvas) {
    if (_wrapper)
        _wrapper->Draw(canvas);
}

void UIParticle::Instantiate() {
    SceneObject& instance = _template->Instantiate();
    if (_needZoom)
        instance.localScale = Vec2(GlobalData::PIXELS_PER_UNIT);
    // Only Play gets here, so the monitor is always left to play.
    _monitor = &instance.Add<UIParticleMonitor>();
    _monitor->onPlayComplete = {this, [this] { onPlayComplete.Emit(); }};
    _wrapper.emplace(instance);
    // Placed at once, so that the copy is not drawn elsewhere before the next late update.
    Place();
}

void UIParticle::Place() {
    if (_wrapper)
        _wrapper->Place(ToRoot());
}

} // namespace mirvel
