/*
 * Parses the JSON text of a native ad into a VymNaviteAdData, and works out which material an ad
 * uses and where its icon goes. Parse passes the root object to small readers that put an empty,
 * zero or false default in place of a missing key, so a sparse record still gives a full
 * structure. The checks made here are that the root is an object and that a promised ad is really
 * there. Material and icon position are computed on each call from the stored fields.
 */
#include "platform/native_ads/VymNaviteAdData.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

// Each creative type has a twin this much higher.
constexpr int TWIN_TYPE_OFFSET = 100;

std::string TextOf(const Json& json, std::string_view key) {
    return json.Or(key, "").String();
}

std::vector<std::string> TextsOf(const Json& json, std::string_view key) {
    return json.Or(key, Json::Array{}).ListOf(&Json::String);
}

int IntOf(const Json& json, std::string_view key) {
    return json.Or(key, 0).Int();
}

VymNaviteAdItem ReadItem(const Json& json) {
    return {
        .adId = TextOf(json, "adId"),
        .title = TextOf(json, "title"),
        .desc = TextOf(json, "desc"),
        .source = TextOf(json, "source"),
        .icon = TextOf(json, "icon"),
        .imgUrlList = TextsOf(json, "imgUrlList"),
        .videoUrlList = TextsOf(json, "videoUrlList"),
        .videoRatio = TextsOf(json, "videoRatio"),
        .logoUrl = TextOf(json, "logoUrl"),
        .clickBtnTxt = TextOf(json, "clickBtnTxt"),
        .creativeType = IntOf(json, "creativeType"),
        .interactionType = IntOf(json, "interactionType"),
    };
}

VymADConfig ReadConfig(const Json& json) {
    return {
        .closeBgBtn = json.Or("closeBgBtn", false).Bool(),
        .isTest = json.Or("isTest", false).Bool(),
        .isTextBtn = json.Or("isTextBtn", false).Bool(),
        .closeBtnWidth = IntOf(json, "closeBtnWidth"),
        .closeBtnHeight = IntOf(json, "closeBtnHeight"),
        .closePosX = IntOf(json, "closePosX"),
        .closePosY = IntOf(json, "closePosY"),
    };
}

VymIconAd ReadIcon(const Json& json) {
    // The values are matched to the fields of VymIconAd by position, so their order must follow
    // its declaration. Swapping the two texts or the two numbers would still compile.
    return {IntOf(json, "type"), TextOf(json, "horizontal"), TextOf(json, "vertical"), IntOf(json, "horizontal_num"),
            IntOf(json, "vertical_num")};
}

// The anchor and the position along one axis.
std::pair<float, float> PlaceOnAxis(bool atLowEdge, bool atHighEdge, float offset, float half, float screen) {
    const float anchor = atLowEdge ? 0 : atHighEdge ? 1 : 0.5f;
    // For a box 100 wide and an offset of 20, the low edge gives position 70 and the high edge
    // -70: half the box plus the offset, turned inwards.
    const float position = atLowEdge ? half + offset : atHighEdge ? -(half + offset) : offset;
    // On a screen 720 wide the limit for that box is 670. From the low edge an offset of 800 asks
    // for 850 and is held at 670, where the box touches the far edge.
    const float limit = screen - half;
    return {anchor, position > 0 ? std::min(position, limit) : std::max(position, -limit)};
}

} // namespace

AdMaterial VymNaviteAdItem::material() const {
    // A type of 103 is read as 3, a large picture. Exactly 100 is not above the offset and stays
    // 100, which has no material, like 0 or 5.
    switch (creativeType > TWIN_TYPE_OFFSET ? creativeType - TWIN_TYPE_OFFSET : creativeType) {
        case 2:
        case 3:
        case 4:
            return AdMaterial::LargePicture;
        case 6:
        case 9:
            return AdMaterial::VideoCover;
        case 7:
            return AdMaterial::SmallPicture;
        case 8:
            return AdMaterial::ThreePictures;
        default:
            return AdMaterial::None;
    }
}

IconPosition VymIconAd::positionAssay(Vec2 boxSize, Vec2 screenSize) const {
    const Vec2 half = boxSize / 2.0f;
    const Vec2 offset(horizontal_num, vertical_num);
    const auto [anchorX, x] = PlaceOnAxis(horizontal == "left", horizontal == "right", offset.x, half.x, screenSize.x);
    // With y up, the bottom is the low edge with anchor 0 and the top is the high edge with anchor
    // 1.
    const auto [anchorY, y] = PlaceOnAxis(vertical == "bottom", vertical == "top", offset.y, half.y, screenSize.y);
    return {{anchorX, anchorY}, {x, y}};
}

Result<VymNaviteAdData> VymNaviteAdData::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<VymNaviteAdData> {
        if (!json.IsObject())
            return Fail("expected an object");
        // The empty object lets ReadConfig fall back to its defaults, and gives the log text
        // something to dump.
        const Json config = json.Or("config", Json::Object{});
        const Json icon = json.Or("icon", Json::Object{});
        VymNaviteAdData ad{
            .adList = json.Or("adList", Json::Array{}).ListOf(ReadItem),
            .code = IntOf(json, "code"),
            .config = ReadConfig(config),
            .icon = ReadIcon(icon),
            .json = json.Dump(),
            .configJson = config.Dump(),
            .iconJson = icon.Dump(),
        };
        // With another code an empty list is accepted, and hasAd() then answers false.
        if (ad.code == AD_PRESENT && ad.adList.empty())
            return Fail("adList is empty");
        return ad;
    });
}

} // namespace mirvel
