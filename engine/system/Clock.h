#pragma once

#include <cstdint>
#include <optional>

namespace mirvel {

// A moment on a calendar, in no particular time zone.
struct DateTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds count from 1970-01-01 00:00 on the same calendar.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;

    int DayOfYear() const; // From 1.
    int DayOfWeek() const; // Sunday is 0.
    DateTime Date() const { return {year, month, day}; }
    auto operator<=>(const DateTime&) const = default;
};

// The wall clock and the time zone: the machine's, unless a run has fixed them to be repeatable.
class Clock {
public:
    static int64_t UtcMilliseconds();
    static int64_t UtcSeconds() { return UtcMilliseconds() / 1000; }
    static int ZoneOffsetSeconds();
    static DateTime UtcNow() { return DateTime::FromSeconds(UtcSeconds()); }
    static DateTime Now() { return DateTime::FromSeconds(UtcSeconds() + ZoneOffsetSeconds()); }

    // From here on the clock moves only by Advance, which the engine calls each frame.
    static void Fix(DateTime local, int zoneOffsetSeconds = 0);
    static void Advance(double seconds);
};

} // namespace mirvel
