/*
 * Paints the background in the theme's material. RefreshGameTheme maps the player's theme to one
 * that has a material, loads that on first use, keeps it in _dicGameBgMat and passes it to Draw
 * through _material. The materials are small JSON resources, and while there is none to use,
 * nothing is painted.
 */
#include "progression/view/theme/CommonGameBgBehaviour.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"
#include "framework/screen/CameraManager.h"
#include "progression/model/CharModel.h"

namespace mirvel {
namespace {

// The other themes use NORMAL's, whose colour follows the palette.
const std::map<GameTheme, const char*> DIC_GAME_BG_MAT{{GameTheme::NORMAL, "Materials/Common/CommonGameBgMat"},
                                                       {GameTheme::NIGHT, "Materials/Common/CommonGameBgMat_NIGHT"}};
constexpr int BEHIND_EVERYTHING = -1000;
constexpr Rect UNIT_SQUARE{-0.5f, -0.5f, 1, 1};

GameBgMaterial ReadMaterial(const Json& json) {
    const auto color = Paint::Parse(json["color"].String());
    if (!color)
        throw JsonError("unknown colour");
    return {*color};
}

} // namespace

Asset<GameBgMaterial> GameBgMaterial::Load(std::string_view url) {
    const Asset<TextAsset> asset = TextAsset::Load(url);
    // A missing resource gives null without a log entry from here, while one with bad content is
    // logged with its url.
    if (!asset)
        return nullptr;
    const Result<GameBgMaterial> material = ReadJson(asset->text, ReadMaterial);
    if (material)
        return std::make_shared<GameBgMaterial>(*material);
    Log::Error("@GameBgMaterial bad {}: {}", url, material.error());
    return nullptr;
}

CommonGameBgBehaviour::CommonGameBgBehaviour() {
    sortingLayer = BEHIND_EVERYTHING;
}

void CommonGameBgBehaviour::OnEnable() {
    CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, {this, &CommonGameBgBehaviour::RefreshGameTheme});
}

void CommonGameBgBehaviour::OnDisable() {
    CharModel::inst().RemoveListener(CharEvent::GAME_THEME_CHANGE, {this, &CommonGameBgBehaviour::RefreshGameTheme});
}

void CommonGameBgBehaviour::OnStart() {
    // Converts the screen's size to scene units: a width of 720 at 100 pixels per unit scales the
    // square to 7.2. Without a camera the object keeps its scale.
    if (const Camera* camera = CameraManager::inst ? CameraManager::inst->mainCamera.get() : nullptr)
        object().localScale = Screen::SIZE / camera->pixelsPerUnit();
    RefreshGameTheme();
}

void CommonGameBgBehaviour::RefreshGameTheme() {
    const GameTheme chosen = CharModel::inst().gameTheme();
    // CHRISTMAS, for instance, has no entry, so it takes NORMAL's material and shares its cache
    // slot.
    const GameTheme theme = DIC_GAME_BG_MAT.contains(chosen) ? chosen : GameTheme::NORMAL;
    // A null result is stored as well, so a failed load is not tried again by this object.
    if (!_dicGameBgMat.contains(theme))
        _dicGameBgMat[theme] = AssetManager::Load<GameBgMaterial>(DIC_GAME_BG_MAT.at(theme));
    ChangeGameBgMat(_dicGameBgMat[theme]);
}

void CommonGameBgBehaviour::Draw(Canvas& canvas) {
    if (_material)
        canvas.FillRect(object().localToWorld().Bounds(UNIT_SQUARE), _material->color.color());
}

} // namespace mirvel
