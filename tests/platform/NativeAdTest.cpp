#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "engine/system/Resources.h"
#include "platform/PlatformTemplates.h"
#include "platform/native_ads/ADCanvasIconInfo.h"
#include "platform/native_ads/ADCanvasInfo.h"
#include "tests/platform/ChannelFixture.h"
#include "tests/support/LoopbackServer.h"

namespace mirvel {
namespace {

using namespace testing;

// One red pixel.
constexpr char PNG[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
    "\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

const std::string CARD = "ADCanvas/NativeAd";
const std::string ICON_GROUP = "ADIconCanvas/Icon_NativeGroup";

class NativeAdTest : public ChannelFixture {
protected:
    NativeAdTest() {
        server.Serve("/ad.png", std::string(PNG, sizeof PNG - 1));
        play::Frames();
    }

    template <class View>
    static View& Place(const char* name) {
        PlatformTemplates::Register();
        return *Template::Load(name)->Instantiate().Get<View>();
    }

    static std::string Ad(int creativeType, const Lines& urls, Json::Object extras = {}) {
        const Json item = Json::Object{{"adId", "a1"},
                                       {"title", "Title"},
                                       {"source", "Source"},
                                       {"clickBtnTxt", "Get"},
                                       {"creativeType", creativeType},
                                       {"imgUrlList", Json::ArrayOf(urls)}};
        extras.insert(extras.end(), {{"code", 200}, {"adList", Json::Array(1, item)}});
        return Json(extras).Dump();
    }

    std::string ShownGroups() const {
        std::string groups;
        for (const char* kind : {"Image", "Small", "Three", "Video"})
            groups += play::Shows(fmt::format("{}/Ad{}Group", CARD, kind)) ? kind : "";
        return groups;
    }

    LoopbackServer server;
    const std::string url = server.Url("/ad.png");
    ADCanvasInfo& view = Place<ADCanvasInfo>(PlatformTemplates::AD_CANVAS);
    ADCanvasIconInfo& iconView = Place<ADCanvasIconInfo>(PlatformTemplates::AD_ICON_CANVAS);
};

TEST_F(NativeAdTest, EachMaterialShowsInItsGroup) {
    const NativeAdPanel& panel = view.panel();
    const struct {
        std::vector<int> types;
        std::string group;
        widgets::Image* image;
    } materials[] = {
        {{2, 3, 4, 102, 103, 104}, "Image", panel.AdImage},
        {{6, 9, 106, 109}, "Video", panel.Advideo},
        {{7, 107}, "Small", panel.AdSmallImage},
        {{8, 108}, "Three", panel.AdThreeImages[2]},
        {{5, 105, 0, 202}, "", nullptr},
    };
    for (const auto& material : materials) {
        for (const int type : material.types) {
            SCOPED_TRACE(type);
            app.callNaviteData(Ad(type, Lines(5, url))); // More addresses than there are images.
            EXPECT_EQ(Heard(), Lines{"reportAdShow(a1)"});
            EXPECT_EQ(ShownGroups(), material.group);
            EXPECT_TRUE(play::Until([&] { return !material.image || material.image->picture; }));
        }
    }
    EXPECT_EQ(panel.AdTitle->text + panel.AdSourceText->text + panel.AdBtnText->text, "TitleSourceGet");
}

TEST_F(NativeAdTest, AnAdThatCannotBeShownIsNotReported) {
    app.callNaviteData(Ad(7, {""}));
    EXPECT_EQ(Heard(), Lines{"reportAdShow(a1)"}) << "a small picture is optional";
    EXPECT_EQ(ShownGroups(), "");

    for (const std::string& ad : Lines{R"({"code":404})", Ad(2, {""}), Ad(2, {}), Ad(6, {""}), Ad(8, {})}) {
        app.callNaviteData(ad);
        app.callIconNaviteData(ad);
        EXPECT_FALSE(play::Shows(CARD) || play::Shows(ICON_GROUP)) << ad;
    }
    EXPECT_THAT(log.errors, IsEmpty());
    for (const char* ad : {"", "null", "{", R"({"code":200,"adList":[]})", R"({"code":200,"adList":[{"adId":[]}]})"})
        app.callNaviteData(ad);
    EXPECT_THAT(log.errors, AllOf(SizeIs(5), Each(StartsWith("原生加载失败"))));
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(NativeAdTest, APictureThatFailsLeavesTheAdWithoutIt) {
    server.Serve("/text", "no picture");
    const std::string localFile = "file://" + Resources::Find("Art/Platform/play", {".svg"})->string();
    for (const std::string& address : {localFile, server.Url("/missing"), server.Url("/text")}) {
        log.errors.clear();
        app.callIconNaviteData(Ad(2, {address}));
        ASSERT_TRUE(play::Until([&] { return !log.errors.empty(); })) << address;
        EXPECT_EQ(iconView.panel().AdImage->picture, nullptr);
        EXPECT_EQ(Heard(), Lines{"icon_reportAdShow(a1)"});
    }
}

TEST_F(NativeAdTest, ALatePictureDoesNotLandOnTheNextAd) {
    app.callNaviteData(Ad(2, {url}));
    app.callNaviteData(Ad(7, {url}));
    ASSERT_TRUE(play::Until([&] { return view.panel().AdSmallImage->picture; }));
    EXPECT_EQ(view.panel().AdImage->picture, nullptr);
}

TEST_F(NativeAdTest, ClicksAndClosesAreReported) {
    const auto showAndTapAll = [&](bool generous) {
        app.callNaviteData(Ad(5, {},
                              {{"config", Json::Object{{"closeBgBtn", generous},
                                                       {"isTextBtn", generous},
                                                       {"closeBtnWidth", 80},
                                                       {"closeBtnHeight", 60},
                                                       {"closePosY", 30}}}}));
        for (const char* part : {"/AdCloseBtn", "/AdTextGroup", "/AdBtn", ""})
            play::Tap(CARD + part);
    };
    showAndTapAll(false);
    EXPECT_EQ(view.panel().AdCloseBtn->object().localPosition, Vec2(0, -30));
    app.hideNavite();
    EXPECT_FALSE(play::Shows(CARD));
    EXPECT_EQ(Heard(), (Lines{"reportAdShow(a1)", "startDownload(a1)", "reportAdClick(a1)"}));

    showAndTapAll(true);
    play::Tap(CARD + "/AdCloseIcon");
    EXPECT_FALSE(play::Shows(CARD));
    EXPECT_EQ(Heard(), (Lines{"reportAdShow(a1)", "reportAdClick(a1)", "reportAdClick(a1)", "startDownload(a1)",
                              "reportAdClick(a1)", "reportAdclose(a1)"}));
}

TEST_F(NativeAdTest, TheSmallIconSitsWhereTheHostPutsIt) {
    const std::string mini = ICON_GROUP + "/miniAD";
    const Json icon = Json::Object{{"type", 2}, {"horizontal", "left"}, {"vertical", "bottom"}, {"vertical_num", 40}};
    app.callIconNaviteData(Ad(2, {url}, {{"icon", icon}}));
    EXPECT_TRUE(play::Until([&] { return iconView.mini().miniAdImage->picture; }));
    EXPECT_EQ(iconView.mini().miniAD->screenRect(), Rect::At({0, 40}, MiniAdPanel::SIZE));
    EXPECT_FALSE(play::Shows(ICON_GROUP + "/NativeAd"));

    app.IconSetActive("True");
    EXPECT_FALSE(play::Shows(mini));
    app.IconSetActive("true");
    play::Tap(mini);
    play::Tap(mini + "/AdCloseIcon");
    EXPECT_FALSE(play::Shows(mini));
    EXPECT_EQ(Heard(), (Lines{"icon_reportAdShow(a1)", "icon_reportAdClick(a1)", "icon_reportAdclose(a1)"}));
}

TEST_F(NativeAdTest, ASmallIconWithoutAPictureShowsEmptyAndIsReported) {
    const Json icon = Json::Object{{"type", 2}};
    for (const Lines& urls : {Lines{}, Lines{""}}) {
        SCOPED_TRACE(urls.size());
        log.errors.clear();
        app.callIconNaviteData(Ad(2, urls, {{"icon", icon}}));
        EXPECT_EQ(Heard(), Lines{"icon_reportAdShow(a1)"});
        EXPECT_TRUE(play::Shows(ICON_GROUP + "/miniAD"));
        EXPECT_FALSE(play::Shows(ICON_GROUP + "/NativeAd"));
        EXPECT_EQ(iconView.mini().miniAdImage->picture, nullptr);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("without a picture")));
        play::Tap(ICON_GROUP + "/miniAD/AdCloseIcon");
        EXPECT_EQ(Heard(), Lines{"icon_reportAdclose(a1)"});
    }
}

TEST(IconPlacement, OffsetsCountInwardsAndStayOnTheScreen) {
    const std::pair<VymIconAd, IconPosition> cases[] = {
        {{0, "right", "top", 10, 20}, {{1, 1}, {-60, -50}}},
        {{0, "left", "bottom", 10, 20}, {{0, 0}, {60, 50}}},
        {{0, "", "middle", -10, 20}, {{0.5f, 0.5f}, {-10, 20}}},
        {{0, "left", "top", 9000, 9000}, {{0, 1}, {590, -1106}}},
    };
    for (const auto& [icon, expected] : cases) {
        const IconPosition placed = icon.positionAssay({100, 60}, Screen::SIZE);
        EXPECT_EQ(placed.anchor, expected.anchor) << icon.horizontal;
        EXPECT_EQ(placed.position, expected.position) << icon.horizontal;
    }
}

} // namespace
} // namespace mirvel
