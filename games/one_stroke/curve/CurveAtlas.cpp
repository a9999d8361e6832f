/*
 * Reads the sprites and ribbons of the curve game from one resource name, which serves for both
 * the picture and its JSON table. Load cuts each sprite out of the picture and converts the
 * ribbons' pixels to level units, and the finders then look names up in the two maps. One bad
 * entry is enough to give up the whole atlas.
 */
#include "games/one_stroke/curve/CurveAtlas.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/system/Resources.h"

namespace mirvel::one_stroke {
namespace {

// Each sprite is a picture of its own, so that a turned arrow needs no clip.
Sprite ReadSprite(const Json& json, const Picture::Ref& picture) {
    const Vec2 origin{json["x"].Float(), json["y"].Float()};
    const Vec2 size{json["width"].Float(), json["height"].Float()};
    const Picture::Ref part = Picture::Crop(picture, Rect::At(origin, size));
    if (!part)
        throw JsonError(json.Dump() + " has no area");
    return {.picture = part};
}

Ribbon ReadRibbon(const Json& json) {
    const std::optional<Paint> ink = Paint::Parse(json["ink"].String());
    if (!ink)
        throw JsonError(json["ink"].Dump() + " is no colour");
    return {*ink, json["width"].Float() / Sprite::PIXELS_PER_UNIT,
            json.Or("dash", 0).Float() / Sprite::PIXELS_PER_UNIT};
}

// The pointer leads into the atlas's own map, so it must not be used after the atlas is gone or
// has been assigned anew.
template <class T>
const T* FindIn(const std::map<std::string, T>& table, const std::string& name) {
    const auto entry = table.find(name);
    return entry == table.end() ? nullptr : &entry->second;
}

} // namespace

CurveAtlas CurveAtlas::Load(std::string_view resource) {
    const Picture::Ref picture = Picture::Named(resource);
    if (!picture)
        return {};
    const Result<CurveAtlas> read = ReadJson(Resources::LoadText(resource).value_or(""), [&](const Json& json) {
        // Filled apart from the result, so an entry that throws halfway leaves no partly filled
        // atlas behind.
        CurveAtlas atlas;
        for (const auto& [name, sprite] : json["sprites"].Members())
            atlas._dicSprites[name] = ReadSprite(sprite, picture);
        for (const auto& [name, ribbon] : json["ribbons"].Members())
            atlas._dicRibbons[name] = ReadRibbon(ribbon);
        return atlas;
    });
    if (!read)
        Log::Error("@CurveAtlas bad atlas {}: {}", resource, read.error());
    return read ? *read : CurveAtlas();
}

const Sprite* CurveAtlas::FindSprite(const std::string& name) const {
    return FindIn(_dicSprites, name);
}

const Ribbon* CurveAtlas::FindRibbon(const std::string& name) const {
    return FindIn(_dicRibbons, name);
}

} // namespace mirvel::one_stroke
