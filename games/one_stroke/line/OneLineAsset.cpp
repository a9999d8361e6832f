/*
 * Builds the stroke's two particle effects in code and hands them out as shared templates.
 * RegisterTemplates ties each builder to a name, and LoadAllAsset asks for the same names through
 * TemplateName, so registration has to come first. The point views then make instances from the
 * two refs and skip an effect whose ref is null. The small effect also carries a proxy that
 * reports its end by message, so that the point which started it can let it go.
 */
#include "games/one_stroke/line/OneLineAsset.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/ParticleSystemTool.h"
#include "framework/loading/AssetManager.h"
#include "framework/messaging/Message.h"
#include "games/one_stroke/model/line/OneLineDefine.h"

namespace mirvel::one_stroke {
namespace {

constexpr const char* HIT_EFFECT = "OneLine_orange";
constexpr const char* BIG_EFFECT = "OneLine_orange_big";

std::string TemplateName(const char* effect) {
    return std::string(OneLineDefine::ONELINE_TEMPLATES) + effect;
}

void BuildHitEffect(SceneObject& effect) {
    effect.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                .burst = 9,
                                                .radius = 0.24f,
                                                .lifetime = {0.3f, 0.45f},
                                                .speed = {1.4f, 2.6f},
                                                .drag = 6,
                                                .colors = {"orange", "yellow"},
                                                .size = {0.08f, 0.13f},
                                                .endSize = 0.3f});
    // The big effect gets no such proxy: its point keeps it until the point itself is disposed.
    effect.Add<HitEffectProxy>();
}

void BuildBigEffect(SceneObject& effect) {
    effect.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                .burst = 26,
                                                .radius = 0.2f,
                                                .lifetime = {0.7f, 1.1f},
                                                .speed = {2.5f, 6.5f},
                                                .gravity = {0, -2.5f},
                                                .drag = 3.5f,
                                                .spin = {-240, 240},
                                                .shape = ParticleShape::Star,
                                                .colors = {"orange", "yellow", "pink", "teal"},
                                                .size = {0.2f, 0.34f},
                                                .endSize = 0.5f});
}

} // namespace

OneLineAsset& OneLineAsset::inst() {
    // Built on the first call and shared from then on, so the window that loads the refs and the
    // points that use them see the same object.
    static OneLineAsset assets;
    return assets;
}

void OneLineAsset::RegisterTemplates() {
    Template::Register(TemplateName(HIT_EFFECT), &BuildHitEffect);
    Template::Register(TemplateName(BIG_EFFECT), &BuildBigEffect);
}

void OneLineAsset::LoadAllAsset() {
    blowAsset = AssetManager::Load<Template>(TemplateName(HIT_EFFECT));
    finishAsset = AssetManager::Load<Template>(TemplateName(BIG_EFFECT));
}

void HitEffectProxy::OnStart() {
    // The wait is taken from the particle system on this very object, so a change to the settings
    // above moves the message along with it.
    Invoke({this, &HitEffectProxy::OnPlayComplete}, ParticleSystemTool::GetParticleSystemTime(object()));
}

void HitEffectProxy::OnPlayComplete() {
    // Listeners unpack the payload with any_cast<int>, so pointIndex has to stay an int.
    Message::Send(MsgType::OL_HIT_EFFECT_COMPLETE, pointIndex);
}

} // namespace mirvel::one_stroke
