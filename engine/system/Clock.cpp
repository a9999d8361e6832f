/*
 * Tells the time from the system, or from a fixed clock that moves only through Advance once Fix
 * has been called. DateTime converts between calendar fields and seconds without using the
 * machine's time zone, so a local time is obtained by adding the offset to the seconds first.
 */
#include "engine/system/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace mirvel {
namespace {

constexpr int FIRST_CALENDAR_YEAR = 1900; // What std::tm counts its years from.
constexpr int MILLISECONDS_PER_SECOND = 1000;

struct FixedClock {
    int64_t startUtcSeconds = 0;
    int zoneOffsetSeconds = 0;
    double elapsedSeconds = 0;
};

std::optional<FixedClock> fixedClock;

std::tm Calendar(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return calendar;
}

} // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
    const std::tm at = Calendar(seconds);
    return {at.tm_year + FIRST_CALENDAR_YEAR, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec};
}

// Fields out of range carry over: 32 January becomes 1 February.
int64_t DateTime::ToSeconds() const {
    std::tm calendar{.tm_sec = second,
                     .tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - FIRST_CALENDAR_YEAR};
    return timegm(&calendar);
}

// Counts from 1, so 31 December is 365, or 366 in a leap year.
int DateTime::DayOfYear() const {
    return Calendar(ToSeconds()).tm_yday + 1;
}

// From 0 for Sunday to 6 for Saturday.
int DateTime::DayOfWeek() const {
    return Calendar(ToSeconds()).tm_wday;
}

int64_t Clock::UtcMilliseconds() {
    if (fixedClock) {
        // The fraction is rounded, not cut: start 100 and 1.2346 elapsed seconds give 101235.
        return fixedClock->startUtcSeconds * MILLISECONDS_PER_SECOND +
               std::llround(fixedClock->elapsedSeconds * MILLISECONDS_PER_SECOND);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int Clock::ZoneOffsetSeconds() {
    if (fixedClock)
        return fixedClock->zoneOffsetSeconds;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Positive east of Greenwich, with summer time included when it is in force now.
    return static_cast<int>(local.tm_gmtoff);
}

// Noon with an offset of 7200 is stored as 10:00 UTC. Fixing again sets the elapsed time back to
// 0.
void Clock::Fix(DateTime local, int zoneOffsetSeconds) {
    fixedClock = FixedClock{local.ToSeconds() - zoneOffsetSeconds, zoneOffsetSeconds};
}

// Has no effect while the system's clock is in use.
void Clock::Advance(double seconds) {
    if (fixedClock)
        fixedClock->elapsedSeconds += seconds;
}

} // namespace mirvel
