/*
 * Judges by clock, weekday, holiday table and region whether a restricted ad may show. VerifyInfo
 * starts the look-ups that the active rules need and returns at once; the routines fill in the
 * clock and the region over later frames. CanShow calls it first and then asks Refusal, which
 * works with whatever is known by then. Until answers arrive the defaults refuse: the service
 * clock reads 0 and the region counts as restricted.
 */
#include "platform/ads/AdRestriction.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Resources.h"
#include "platform/Deployment.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/LookupAnswers.h"

namespace mirvel {
namespace {

constexpr int64_t CLOCK_ORIGIN_SECONDS = 8 * 3600;
// The working day includes its first hour and excludes the last: 07:00 to 19:59 are working hours,
// 20:00 is evening.
constexpr int FIRST_WORKING_HOUR = 7;
constexpr int FIRST_EVENING_HOUR = 20;

// The order matters, because the number from DayOfWeek() is cast straight to this type.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Each may come as a city or as a province.
constexpr std::array RESTRICTED_PLACES{"广州市", "厦门市", "北京市", "深圳市", "长沙市", "南京市",
                                       "东莞市", "杭州市", "重庆市", "成都市", "武汉市", "上海市"};

constexpr DeploymentSetting REGION_HOST{"regionServiceHost"};
constexpr DeploymentSetting TIME_HOST{"timeServiceHost"};
constexpr DeploymentSetting TIME_ID{"timeServiceId"};
constexpr DeploymentSetting TIME_KEY{"timeServiceKey"};

bool IsRestrictedPlace(const std::string& name) {
    return std::ranges::find(RESTRICTED_PLACES, name) != RESTRICTED_PLACES.end();
}

bool InWorkingHours(DateTime time) {
    return time.hour >= FIRST_WORKING_HOUR && time.hour < FIRST_EVENING_HOUR;
}

// It carries the credentials: never log it.
std::string TimeServiceUrl() {
    return fmt::format("{}/api/time/getapi.php?id={}&key={}&type=1", TIME_HOST.value(), EscapeUrl(TIME_ID.value()),
                       EscapeUrl(TIME_KEY.value()));
}

template <class Body>
Result<Body> ReadAnswer(const WebResponse& response) {
    // A transport error is passed on before the body is parsed, as the body then need not hold an
    // answer.
    if (!response.error.empty())
        return Failure{response.error};
    return Body::Parse(response.body);
}

} // namespace

void AdRestriction::VerifyInfo() {
    using enum BlackADType;
    // The pending flag keeps repeated checks from starting a second request. After a failure both
    // flags are false, so the next check asks again.
    if (useRealTime && !_gotRealTime && !_timeRequesting && IsActive(TimeStemp | freeTime | WorkDay))
        StartRoutine(this, RequestTime());
    if (!_gotSpecialDayInfo && IsActive(WorkDay))
        ParseHolidays();
    // While the clock rule refuses anyway, the region would change nothing and is not asked for.
    if (!_gotAreaInfo && IsActive(Area) && !(IsActive(TimeStemp) && InRestrictTime()))
        RequestAdress();
    // With the default values the restrictions lift once the clock passes 863913600 + 100 =
    // 863913700. An unanswered time service reads as 0 and so cannot lift them.
    if (cancelRestrictionTime >= 0 && bjNow() > cancelRestrictionTime + BlockTime)
        unrestrictAD = true;
}

bool AdRestriction::CanShow(std::string_view kind, bool blackAD) {
    VerifyInfo();
    if (unrestrictAD || !blackAD)
        return true;
    const auto refusal = Refusal();
    if (refusal)
        ADManager::ELog(fmt::format("{} Block by {}", kind, *refusal));
    return !refusal;
}

// The first active rule that objects gives the reason, and the later ones are not tried. No value
// means that the ad may show.
std::optional<std::string> AdRestriction::Refusal() const {
    const DateTime now = GetDateTime(bjNow());
    if (IsActive(BlackADType::TimeStemp) && InRestrictTime())
        return fmt::format("Timeline---Current:{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
    if (IsActive(BlackADType::Area) && _inRestrictArea)
        return "Area:";
    if (IsActive(BlackADType::freeTime) && !InFreeTime())
        return fmt::format("Weekend---Current:{}", static_cast<Weekday>(now.DayOfWeek()));
    if (IsActive(BlackADType::WorkDay) && IsWorkDay())
        return "Workday---IsWorkday:True";
    return std::nullopt;
}

int64_t AdRestriction::bjNow() const {
    if (useRealTime)
        return _gotRealTime ? _bjNow : 0;
    // On a device set to UTC+8 the zone offset is 28800 and cancels the origin, which leaves plain
    // Unix time.
    return std::llround(Clock::UtcMilliseconds() / 1000.0) + Clock::ZoneOffsetSeconds() - CLOCK_ORIGIN_SECONDS;
}

DateTime AdRestriction::GetDateTime(int64_t seconds) {
    return DateTime::FromSeconds(seconds + Clock::ZoneOffsetSeconds());
}

std::optional<DateTime> AdRestriction::GetDateTime(std::string_view seconds) {
    const auto number = ParseInt64(seconds);
    return number ? std::optional(GetDateTime(*number)) : std::nullopt;
}

bool AdRestriction::IsWorkDay() const {
    // Without a clock the stricter answer is given.
    if (bjNow() == 0)
        return true;
    const DateTime now = GetDateTime(bjNow());
    // A listed day overrides the weekend rule. A Saturday listed with `holiday` false is a workday
    // at 10:00 but not at 21:00, and a listed holiday is not one at any hour.
    if (const SpecialDay* day = _specialDayList.FindInfo(now))
        return InWorkingHours(now) && !day->holiday;
    return !InFreeTime();
}

bool AdRestriction::IsFreeTime(int64_t seconds) {
    return !InWorkingHours(GetDateTime(seconds)) || IsWeekendIn(seconds);
}

bool AdRestriction::IsWeekendIn(int64_t seconds) {
    const auto day = static_cast<Weekday>(GetDateTime(seconds).DayOfWeek());
    return day == Weekday::Saturday || day == Weekday::Sunday;
}

// A damaged table is reported once; ordinary weeks then apply.
void AdRestriction::ParseHolidays() {
    // Set before parsing, so that a damaged table is not read and logged again at each check.
    _gotSpecialDayInfo = true;
    const auto list =
        SpecialDayList::Extract(holidayMsg ? *holidayMsg : Resources::LoadText("cfg/Holidays").value_or(""));
    if (!list)
        return Log::Error("@AdRestriction bad holiday table: {}", list.error());
    _specialDayList = *list;
    ADManager::ELog(std::to_string(list->specialDays.size()));
    ADManager::ELog(Format("工作日获取成功,今天是工作日:{0}", IsWorkDay()));
}

Routine AdRestriction::RequestTime() {
    if (TIME_HOST.value().empty())
        co_return ADManager::ELog("Error: no time service is set");

    _timeRequesting = true;
    WebRequest request = WebRequest::Get(TimeServiceUrl());
    // Waits at least one frame before it looks for the answer.
    do
        co_await NextFrame();
    while (!request.IsDone());
    // Cleared before the answer is judged, so that each failing exit below leaves the way open for
    // another request.
    _timeRequesting = false;

    const auto answer = ReadAnswer<TimeBeijingResponseBody>(request.response());
    // The reader's message may quote the body, and an error page may quote the address.
    if (!answer && request.response().error.empty())
        co_return ADManager::ELog("Error: the time service's answer cannot be read");
    if (!answer)
        co_return ADManager::ELog("Error: " + answer.error());
    // A zero is no time but a refusal for asking too often, and storing it would look like a
    // missing clock.
    if (answer->msg == 0)
        co_return ADManager::ELog("时间api调用频次过快，请间隔一分钟再试: 0");

    // From here bjNow() returns this count, and KeepTime carries it on without asking the service
    // again.
    _bjNow = answer->msg;
    _gotRealTime = true;
    ADManager::ELog(fmt::format("北京时间: {}", _bjNow));
    StartRoutine(this, KeepTime());
}

// Each tick is due a second after the last was due, so that late frames do not slow the clock.
Routine AdRestriction::KeepTime() {
    // Started at 10.0, the first wait aims at 11. If it ends late, at 11.3, the next one aims at
    // 12 and lasts only 0.7 seconds.
    for (double due = Time::realtime() + 1;; ++due) {
        AddTime();
        co_await RealSeconds(static_cast<float>(due - Time::realtime()));
    }
}

void AdRestriction::RequestAdress() {
    StartRoutine(this, LookUpRegion());
}

Routine AdRestriction::LookUpRegion() {
    if (REGION_HOST.value().empty())
        co_return Log::Error("Failed to get city address: no region service is set");

    WebRequest request = WebRequest::Get(REGION_HOST.value() + "/getIp");
    do
        co_await NextFrame();
    while (!request.IsDone());

    const auto answer = ReadAnswer<AddressResponseBody>(request.response());
    // A failure leaves the region marked as restricted and not yet known, so the area rule goes on
    // refusing and a later check can ask again.
    if (!answer)
        co_return Log::Error("Failed to get city address: {}", answer.error());
    ADManager::ELog("City:" + answer->data.city);
    ADManager::ELog("Province:" + answer->data.province);
    // A match of either name is enough, and it must be exact.
    _inRestrictArea = IsRestrictedPlace(answer->data.city) || IsRestrictedPlace(answer->data.province);
    _gotAreaInfo = true;
}

} // namespace mirvel
