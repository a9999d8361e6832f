#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

// The material of a native ad, as a host sends it. The field names are the JSON keys, and each is optional.
namespace mirvel {

struct VymADConfig {
    bool closeBgBtn = false; // A click on the close area counts as a click on the ad.
    bool isTest = false;     // The close area is visible.
    bool isTextBtn = false;  // A click on the texts counts as a click on the ad.
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0; // Downwards.
};

enum class AdMaterial { None, LargePicture, VideoCover, SmallPicture, ThreePictures };

struct VymNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;

    AdMaterial material() const;
    std::string firstUrl() const { return imgUrlList.empty() ? "" : imgUrlList.front(); }
};

// An anchor on the screen, and the offset of a box's centre from it, with y up.
struct IconPosition {
    Vec2 anchor{};
    Vec2 position{};
};

struct VymIconAd {
    static constexpr int SMALL_ICON = 2;

    int type = 0;
    std::string horizontal; // "left", "right", or anything else for the centre.
    std::string vertical;   // "top", "bottom", or anything else for the middle.
    int horizontal_num = 0; // From an edge these count inwards.
    int vertical_num = 0;

    IconPosition positionAssay(Vec2 boxSize, Vec2 screenSize) const;
};

struct VymNaviteAdData {
    static constexpr int AD_PRESENT = 200;

    std::vector<VymNaviteAdItem> adList; // Only the first is shown.
    int code = 0;
    VymADConfig config;
    VymIconAd icon;

    // Fails when the code promises an ad and the list is empty.
    static Result<VymNaviteAdData> Parse(std::string_view text);
    bool hasAd() const { return code == AD_PRESENT && !adList.empty(); }

    // The record and two of its members as they came, for the log.
    std::string json;
    std::string configJson;
    std::string iconJson;
};

} // namespace mirvel
