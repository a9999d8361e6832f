/*
 * Builds two particle effects in code, registers them as templates under asset paths, and keeps
 * the loaded templates in a map by their short name. Registration and loading both form the path
 * with PathOf, so a short name leads to the same template on both sides. Init fills the map from
 * the item kinds of the config, and the views then look templates up with GetEffect and make their
 * own instances.
 */
#include "games/mazedash/view/MazeDashAssetModel.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/SceneObject.h"
#include "framework/loading/AssetManager.h"

namespace mirvel::mazedash {
namespace {

std::string PathOf(std::string_view effect) {
    return fmt::format("{}{}", MazeDashDefine::EFFECT_FOLDER, effect);
}

// Rings that close on the cell, and sparks that leave it along +y. The ring is a picture, which is rasterised once;
// a stroked ring would be drawn afresh in every frame.
void BuildTransferTrail(SceneObject& effect) {
    // At 2 rings a second that live 1.5 seconds each, about 3 are on the cell at a time. Prewarm
    // lets the trail start with its rings already under way, and speed 0 keeps them centred.
    effect.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                .prewarm = true,
                                                .rateOverTime = 2,
                                                .lifetime = 1.5f,
                                                .speed = 0,
                                                .picture = Picture::Named("Textures/MazeDash/TrailRing"),
                                                .colors = {"violet"},
                                                .size = 114,
                                                .endSize = 0.2f,
                                                .fadeFrom = 0.8f});
    // The sparks are a child, so they turn with the trail when the board view rotates it to the
    // player's heading. In 0.7 seconds at 70 to 110 units a second they get 49 to 77 units away.
    effect.CreateChild("sparks").Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                                      .rateOverTime = 8,
                                                                      .area = {60, 10},
                                                                      .lifetime = 0.7f,
                                                                      .direction = 90,
                                                                      .speed = {70, 110},
                                                                      .colors = {"violet", "white"},
                                                                      .size = {8, 14}});
}

// A burst of 14 pieces at once, not a stream. Gravity adds up to 450 units a second downwards over
// the longest life of 0.5 seconds, more than the top starting speed of 320, so a piece that lasts
// that long is falling at the end.
void BuildRubble(SceneObject& effect) {
    effect.Add<ParticleSystem>(ParticleSettings{.burst = 14,
                                                .area = {60, 60},
                                                .lifetime = {0.3f, 0.5f},
                                                .speed = {120, 320},
                                                .gravity = {0, -900},
                                                .spin = {-400, 400},
                                                .shape = ParticleShape::Square,
                                                .colors = {"#D99A5B", "#B57C43"},
                                                .size = {14, 28},
                                                .endSize = 0.5f});
}

} // namespace

// The one shared instance is made on the first call and lives until the program ends.
MazeDashAssetModel& MazeDashAssetModel::inst() {
    static MazeDashAssetModel model;
    return model;
}

void MazeDashAssetModel::RegisterEffects() {
    Template::Register(PathOf(MazeDashDefine::TRANSFER_EFFECT), &BuildTransferTrail);
    // Init makes its paths from the disappearEffect of a kind, so that field must hold exactly
    // this name to reach the rubble.
    Template::Register(PathOf("baoz"), &BuildRubble);
}

// Adds to the map without clearing it; Dispose does that. Kinds that share an effect write to the
// same key, so the map holds it once.
void MazeDashAssetModel::Init(const MazeDashConfigData& config) {
    const auto load = [this](std::string_view name) {
        _effects[std::string(name)] = AssetManager::Load<Template>(PathOf(name));
    };
    load(MazeDashDefine::TRANSFER_EFFECT);
    for (const auto& [id, kind] : config.dicItemData) {
        // Kinds with another effect type are skipped, as their effect is not a particle template.
        if (kind.disappearEffectType == EffectType::Partical)
            load(kind.disappearEffect);
    }
}

// The map's std::less<> lets find take the string_view as it is, without a temporary string. A
// name that was not loaded gives null, so callers must test the result.
Template::Ref MazeDashAssetModel::GetEffect(std::string_view name) const {
    const auto effect = _effects.find(name);
    return effect == _effects.end() ? nullptr : effect->second;
}

} // namespace mirvel::mazedash
