/*
 * Checks the country switches, the remote defaults and the conversion from pixels to points. These
 * settings are static or belong to a single instance, so each test sets what it needs before it
 * reads. Log captures are opened first, because the refusals show up as logged errors or warnings.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/system/Device.h"
#include "framework/config/DiffConfig.h"
#include "framework/config/PlatformHooks.h"
#include "framework/config/RmtCfg.h"
#include "framework/screen/UnitCvtUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceOverlay.h"

namespace mirvel {

namespace {

TEST(DiffConfigTest, AListNamesItsCountriesOrAfterAllItsExceptions) {
    const struct {
        // No value stands for an unknown country, which only a list open to all lets in.
        std::optional<std::string> country;
        // A leading ALL turns the rest into exceptions. Behind another name it has no effect, so
        // {"US", "ALL"} stays off for DE.
        DiffData::Countries list;
        bool on;
    } cases[] = {
        {"DE", {"ALL", "US"}, true},
        {"US", {"ALL", "US"}, false},
        {"US", {"US"}, true},
        {"DE", {"US", "ALL"}, false},
        {"US", {}, false},
        {std::nullopt, {"ALL"}, true},
        {std::nullopt, {"US"}, false},
    };
    // The pointer difference is the index of the failing case.
    for (const auto& test : cases)
        EXPECT_EQ(DiffConfig::IsCountryInCountryList(test.country, test.list), test.on) << &test - cases;
}

TEST(DiffConfigTest, ATableThatLacksAListIsRefusedWholeAndTheShippedOneOpensTheShop) {
    const LogCapture log;
    // Read before the overlay exists, so this is the shipped text.
    const std::string shipped = *Resources::LoadText(DiffConfig::DIFF_DATA_PATH);
    const ResourceOverlay resources;
    resources.Write("cfg/DiffData.json", ReplaceAll(shipped, "loginClearAdCdCountry", "other"));
    DiffConfig::Init();
    // Only another list was renamed, but the purchase switch stays off too, because no part of a
    // faulty table is used.
    EXPECT_FALSE(DiffConfig::usePurchase());

    resources.Write("cfg/DiffData.json", shipped);
    DiffConfig::Init();
    EXPECT_TRUE(DiffConfig::usePurchase() && DiffConfig::recommendGame());
    EXPECT_FALSE(DiffConfig::showAwakeInsert() || DiffConfig::showResetInsert());
    // One error in all: the second Init must log none.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("loginClearAdCdCountry")));
}

TEST(RmtCfgTest, HandsTheDefaultsOverAndStillAnswersWithThem) {
    const LogCapture log;
    size_t handedOver = 0;
    PlatformHooks::startRemoteConfig = Detached{[&](const RemoteConfigTable& table) { handedOver = table.size(); }};
    RmtCfg& config = RmtCfg::inst();
    config.InitRmtCfg(nullptr);
    // Without a table nothing counts as initialised, so the same instance can be given one below.
    EXPECT_FALSE(config.hasInit());
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("no table")));

    RmtCfgDef::InitDefault();
    config.InitRmtCfg(&RmtCfgDef::defaultCfg);
    EXPECT_TRUE(config.hasInit());
    EXPECT_EQ(handedOver, 17u);
    EXPECT_EQ(RmtCfgDef::defaultCfg["Ad_Channel_Order"], RemoteConfigValue(std::string("0,1")));
    // The defaults hold no game order, and this is told apart from an empty one.
    EXPECT_EQ(config.GameOrder(), std::nullopt);
    EXPECT_TRUE(config.ShowNativeAd());
    EXPECT_EQ(RmtCfg::FormatKey("Ad_Cfg_V5", true, true), "and_store_Ad_Cfg_V5");
}

TEST(UnitCvtUtilTest, CutsALengthRoundsASizeAndRefusesAScreenWithoutDensity) {
    const LogCapture log;
    Device::screenDpi = 880;
    // The 7 pixels come to at least 3.5 but less than 4 points: a length is cut to 3, while a size
    // is rounded to 4.
    EXPECT_EQ(UnitCvtUtil::Pix2DP(7), 3);
    EXPECT_EQ(UnitCvtUtil::Size2DP({7, 4}), IVec2(4, 2));
    // Zero density yields 0 and one logged error.
    Device::screenDpi = 0;
    EXPECT_EQ(UnitCvtUtil::Pix2DP(7), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace

} // namespace mirvel
