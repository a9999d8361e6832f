/*
 * Plays the part of the ad network and checks which ads the game asks for and what follows when a
 * video ends. Both ad events are caught in SetUp: each request is noted by its place, and a
 * video's closing callback is kept until the test calls it. A test must therefore bring up a video
 * offer before it calls closeVideo.
 */
#include "engine/system/Device.h"
#include "framework/windows/WindowManager.h"
#include "platform/store_ads/AdLabor.h"
#include "tests/flows/AppTest.h"
#include "ui/common/finish/UIAdaptiveAdFrame.h"
#include "ui/toolkit/controls/Button.h"

namespace mirvel {
namespace {

using testing::ElementsAre;

// No ad network is present, so the test plays one.
class StoreAds : public AppTest, public Owner {
protected:
    void SetUp() override {
        AdLabor::onInterAd.Add({this, [this](std::string_view place, bool withBreak) {
                                    // The suffix makes the break flag part of the text, so that
                                    // one comparison covers both place and flag.
                                    requests.push_back(fmt::format("{}{}", place, withBreak ? " after a break" : ""));
                                }});
        AdLabor::onVideoAd.Add({this, [this](std::string_view place, const Callback<void(bool)>& onClose) {
                                    requests.emplace_back(place);
                                    // Kept rather than called, so the test decides when the video
                                    // ends and whether it was watched to the end.
                                    closeVideo = onClose;
                                }});
    }

    // Hands over the list and leaves an empty one, so the next check sees only what was asked for
    // afterwards.
    std::vector<std::string> TakeRequests() { return std::exchange(requests, {}); }

    std::vector<std::string> requests;
    Callback<void(bool)> closeVideo;
};

TEST_F(StoreAds, AsShippedOnlyEnteringAndLeavingAStageAskForAnInterstitial) {
    Play("join PLUMBER EASY 6; tap PLUMBER_MAIN/btnReset; pause; resume; tap PLUMBER_MAIN/btnHome");
    // The match is exact: the reset, the pause and the resume in between must add nothing.
    EXPECT_THAT(requests, ElementsAre("scn_insert_game_start after a break", "scn_insert_game_exit after a break"));
}

TEST_F(StoreAds, ACountrysSwitchesAddResetsAndReturnsToTheForeground) {
    Play(R"(resource-edit cfg/DiffData.json "InsertCountry\": []" "InsertCountry\": [\"ALL\"]"; join PLUMBER EASY 6)");
    // Drops the request made on entering the stage.
    TakeRequests();
    Play("tap PLUMBER_MAIN/btnReset; pause");
    EXPECT_THAT(TakeRequests(), ElementsAre("scn_insert_settle"));
    Play("resume");
    EXPECT_THAT(TakeRequests(), ElementsAre("scn_insert_awake after a break"));
}

TEST_F(StoreAds, TheOfferOfCoinsPaysOnlyForAWatchedVideo) {
    Play("open AD_EARN_COIN; tap AD_EARN_COIN/btnPlay");
    closeVideo(false);
    Play("expect windows LOBBY; open AD_EARN_COIN; tap AD_EARN_COIN/btnPlay");
    closeVideo(true);
    Play("expect windows LOBBY,COIN_ACHIEVE; tap COIN_ACHIEVE/btnReceive; expect gold 25");
}

TEST_F(StoreAds, TheFinishWheelSpinsOverTheNextStageWhichSkipsItsInterstitial) {
    Play("join PLUMBER EASY 6; win; await top FINISH");
    TakeRequests();
    player.Get<Button>("FINISH/btnRoulette").FireClick();
    closeVideo(true);
    Play("expect stage PLUMBER:1_7; expect windows PLUMBER_MAIN,ROULETTE3");
    // The list was emptied after the win, so reaching stage 1_7 added no scn_insert_game_start to
    // it.
    EXPECT_THAT(requests, ElementsAre("scn_video_settle"));
}

TEST_F(StoreAds, TheVideoTrapHoldsTheNextButtonBackAndAlternatesItsOffer) {
    Play("join PLUMBER EASY 6");
    for (const int nextOffer : {1, 0}) {
        WindowManager::Open(WindowId::FINISH, GameName::PLUMBER, 0, 1, 6, 1, 0, true);
        // The button is still invisible 1.1 seconds after opening and fully visible at 1.7.
        Play("poke FINISH/btnNextStage; wait 1.1; expect alpha FINISH/btnNextStage 0");
        Play("wait 0.6; expect alpha FINISH/btnNextStage 1");
        // The second press follows at once and must not disturb the move to the next stage.
        Play("tap FINISH/btnNextStage; poke FINISH/btnNextStage; await windows PLUMBER_MAIN");
        Play(fmt::format("expect pref FinishVideoType {}", nextOffer));
    }
}

TEST_F(StoreAds, TheNativeAdsPlaceIsGivenInPoints) {
    Play("join PLUMBER EASY 6; win; await top FINISH");
    // At half the standard density a pixel makes two points, so a size of 1056 x 240 stands for
    // 528 x 120 pixels.
    Device::screenDpi = UnitCvtUtil::standardDpi / 2;
    const auto place = player.Get<UI::Common::UIAdaptiveAdFrame>("FINISH/frmAd").AdaptNativeWrapper();
    EXPECT_EQ(place.position, IVec2(112, 48));
    EXPECT_EQ(place.size, IVec2(1056, 240));
}

} // namespace
} // namespace mirvel
