#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/Clock.h"

namespace mirvel {

// UTC seconds, local dates and countdown texts. Every DateTime here is local time.
class TimeTool {
public:
    static constexpr uint32_t DAY_HOUR = 24;
    static constexpr uint32_t DAY_MINUTE = 1440;
    static constexpr uint32_t DAY_SECOND = 86400;
    static constexpr uint32_t HOUR_MINUTE = 60;
    static constexpr uint32_t HOUR_SECOND = 3600;
    static constexpr uint32_t MINUTE_SECOND = 60;

    static uint32_t GetUtcSecond();
    static uint32_t GetUtcSecond(const DateTime& dateTime);
    static DateTime GetDatetimeFromUtcsecond(uint32_t utcSeconds);
    // The pattern knows runs of y, M, d, H, h (1 to 12), m and s; a run's length is its least number of digits.
    static std::string UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format);
    static bool IsSameDay(const DateTime& dt1, const DateTime& dt2) { return dt1.Date() == dt2.Date(); }

    // Each fills {0}, {1}... of `timeText` with two digits or more; the largest unit is not limited.
    static std::string FormatSecondToDHM(uint32_t second, std::string_view timeText);
    static std::string FormatSecondToHM(uint32_t second, std::string_view timeText);
    static std::string FormatSecondToHMS(uint32_t second, std::string_view timeText);
    static std::string FormatSecondToMMSS(uint32_t second, std::string_view timeText);
};

} // namespace mirvel
