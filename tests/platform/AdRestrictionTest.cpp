#include "platform/ads/AdRestriction.h"

#include <gmock/gmock.h>

#include "engine/system/Resources.h"
#include "platform/Deployment.h"
#include "platform/ads/ADManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using namespace testing;
using enum BlackADType;

constexpr int UTC_PLUS_8 = 8 * 3600;

class AdRestrictionTest : public Test {
protected:
    AdRestrictionTest() {
        ADManager::SetDebugMode(true);
        rules.cancelRestrictionTime = -1;
        Clock::Fix({2024, 3, 6, 12}, UTC_PLUS_8);
        Deployment::Override("timeServiceHost", server.Url());
        Deployment::Override("regionServiceHost", server.Url());
    }

    bool Allows() { return rules.CanShow("Custom", true); }
    [[nodiscard]] bool Logs(const std::string& beginning) {
        return play::Until([&] { return Value(log.infos, Contains(StartsWith(beginning))); });
    }

    LogCapture log;
    LoopbackServer server;
    AdRestriction rules;
};

TEST_F(AdRestrictionTest, TheShippedCutOffLiftsEveryRuleAndAsksNobody) {
    AdRestriction shipped;
    Clock::Fix({1997, 5, 18, 8, 1, 40}, UTC_PLUS_8);
    shipped.VerifyInfo();
    EXPECT_FALSE(shipped.unrestrictAD);
    Clock::Fix({1997, 5, 18, 8, 1, 41}, UTC_PLUS_8);
    shipped.VerifyInfo();
    EXPECT_TRUE(shipped.unrestrictAD);

    Clock::Fix({2040, 1, 1}, UTC_PLUS_8);
    EXPECT_EQ(shipped.bjNow(), Clock::UtcSeconds()) << "the clock outlasts 32 bits";
    play::For(1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(AdRestrictionTest, CalendarRules) {
    const std::string workday = "Custom Block by Workday---IsWorkday:True";
    const struct {
        BlackADType rule;
        DateTime time;
        std::string refusal;
    } cases[] = {
        {WorkDay, {2024, 2, 18, 10}, workday}, // A Sunday that is worked.
        {WorkDay, {2024, 2, 18, 21}, ""},
        {WorkDay, {2024, 10, 1, 10}, ""}, // A Tuesday off.
        {WorkDay, {2024, 10, 8, 10}, workday},
        {WorkDay, {2024, 10, 13, 10}, ""},
        {freeTime, {2024, 3, 6, 6, 59}, ""},
        {freeTime, {2024, 3, 6, 7}, "Custom Block by Weekend---Current:Wednesday"},
        {freeTime, {2024, 3, 8, 19, 59}, "Custom Block by Weekend---Current:Friday"},
        {freeTime, {2024, 3, 8, 20}, ""},
        {freeTime, {2024, 3, 9, 12}, ""},
        {TimeStemp, {1970, 1, 1, 8, 1, 40}, "Custom Block by Timeline---Current:08:01:40"},
        {TimeStemp, {1970, 1, 1, 8, 1, 41}, ""},
    };
    for (const auto& [rule, time, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}-{} at {}:{}", rule, time.month, time.day, time.hour, time.minute));
        rules.adRestrict = rule;
        Clock::Fix(time, UTC_PLUS_8);
        EXPECT_TRUE(rules.CanShow("Custom", false));
        EXPECT_EQ(Allows(), refusal.empty());
        EXPECT_TRUE(refusal.empty() || log.infos.back() == refusal) << log.infos.back();
    }
}

TEST_F(AdRestrictionTest, HolidaysAreTheObjectsThatOpenWithTheirKey) {
    EXPECT_THAT(SpecialDayList::Extract(Resources::LoadText("cfg/Holidays").value())->specialDays, SizeIs(38));
    const auto list = SpecialDayList::Extract(
        R"({"code":0,"holiday":{"a":{"holiday":true,"date":"2024-01-01"},"b":{"date":"2024-01-02","holiday":true}}})");
    EXPECT_NE(list->FindInfo({2024, 1, 1}), nullptr);
    EXPECT_EQ(list->FindInfo({2024, 1, 2}), nullptr);
    EXPECT_FALSE(SpecialDayList::Extract(R"({"holiday":maybe})"));
}

TEST_F(AdRestrictionTest, TheServiceClockIsRetriedUntilKnownAndThenRuns) {
    const std::string path = "/api/time/getapi.php";
    Deployment::Override("timeServiceId", "7");
    Deployment::Override("timeServiceKey", "s3cret&");
    rules.useRealTime = true;

    EXPECT_FALSE(Allows());
    EXPECT_FALSE(Allows());
    ASSERT_TRUE(Logs("Error: HTTP status 404"));
    EXPECT_THAT(server.requests(), ElementsAre(path + "?id=7&key=s3cret%26&type=1"));

    server.Serve(path, R"({"msg":"no page ?key=s3cret)");
    EXPECT_FALSE(Allows());
    ASSERT_TRUE(Logs("Error: the time service's answer"));

    server.Serve(path, R"({"code":400,"msg":"too often"})");
    EXPECT_FALSE(Allows());
    ASSERT_TRUE(Logs("时间api调用频次过快"));

    server.Serve(path, R"({"code":200,"msg":"1700000000"})");
    EXPECT_FALSE(Allows());
    ASSERT_TRUE(Logs("北京时间: 1700000000"));
    EXPECT_TRUE(Allows());
    play::For(600.5f);
    EXPECT_EQ(rules.bjNow(), 1700000601);
    EXPECT_THAT(server.requests(), SizeIs(4));
    EXPECT_THAT(log.infos, Each(Not(HasSubstr("s3cret"))));
}

TEST_F(AdRestrictionTest, OnlyAnAnswerThatNamesAPlaceSettlesTheRegion) {
    rules.adRestrict = Area;
    for (const char* body : {R"({"code":500})", R"({"code":500,"data":{}})", "<html>"}) {
        server.Serve("/getIp", body);
        log.errors.clear();
        rules.VerifyInfo();
        ASSERT_TRUE(play::Until([&] { return !log.errors.empty(); })) << body;
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("Failed to get city address: ")));
        EXPECT_TRUE(rules.InRestrictArea());
    }

    for (const auto& [place, allowed] : {std::pair(R"("city":"苏州市","province":"江苏省")", true),
                                         std::pair(R"("city":"杭州市","province":"浙江省")", false),
                                         std::pair(R"("city":"","province":"北京市")", false)}) {
        server.Serve("/getIp", fmt::format(R"({{"code":200,"data":{{{}}}}})", place));
        AdRestriction fresh;
        fresh.adRestrict = Area;
        fresh.cancelRestrictionTime = -1;
        EXPECT_FALSE(fresh.CanShow("Video", true));
        ASSERT_TRUE(play::Until([&] { return fresh.gotAreaInfo(); }));
        EXPECT_EQ(fresh.CanShow("Video", true), allowed) << place;
    }
}

} // namespace
} // namespace mirvel
