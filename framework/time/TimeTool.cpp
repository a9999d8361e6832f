#include "framework/time/TimeTool.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace mirvel {

namespace {

template <class... Numbers>
std::string FillTwoDigits(std::string_view pattern, Numbers... numbers) {
    return Format(pattern, fmt::format("{:02}", numbers)...);
}

uint32_t MinuteOfHour(uint32_t second) {
    return second % TimeTool::HOUR_SECOND / TimeTool::MINUTE_SECOND;
}

std::optional<int> DateField(const DateTime& time, char letter, size_t digits) {
    switch (letter) {
        case 'y':
            return digits <= 2 ? time.year % 100 : time.year;
        case 'M':
            return time.month;
        case 'd':
            return time.day;
        case 'H':
            return time.hour;
        case 'h':
            return (time.hour + 11) % 12 + 1;
        case 'm':
            return time.minute;
        case 's':
            return time.second;
        default:
            return std::nullopt;
    }
}

} // namespace

uint32_t TimeTool::GetUtcSecond() {
    return static_cast<uint32_t>(Clock::UtcSeconds());
}

uint32_t TimeTool::GetUtcSecond(const DateTime& dateTime) {
    return static_cast<uint32_t>(dateTime.ToSeconds() - Clock::ZoneOffsetSeconds());
}

DateTime TimeTool::GetDatetimeFromUtcsecond(uint32_t utcSeconds) {
    return DateTime::FromSeconds(int64_t{utcSeconds} + Clock::ZoneOffsetSeconds());
}

std::string TimeTool::UtcsecondToMDYHMS(uint32_t utcSecond, std::string_view format) {
    const DateTime time = GetDatetimeFromUtcsecond(utcSecond);
    std::string text;
    while (!format.empty()) {
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        const auto field = DateField(time, run.front(), run.size());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : run;
        format.remove_prefix(run.size());
    }
    return text;
}

std::string TimeTool::FormatSecondToDHM(uint32_t second, std::string_view timeText) {
    return FillTwoDigits(timeText, second / DAY_SECOND, second % DAY_SECOND / HOUR_SECOND, MinuteOfHour(second));
}

std::string TimeTool::FormatSecondToHM(uint32_t second, std::string_view timeText) {
    return FillTwoDigits(timeText, second / HOUR_SECOND, MinuteOfHour(second));
}

std::string TimeTool::FormatSecondToHMS(uint32_t second, std::string_view timeText) {
    return FillTwoDigits(timeText, second / HOUR_SECOND, MinuteOfHour(second), second % MINUTE_SECOND);
}

std::string TimeTool::FormatSecondToMMSS(uint32_t second, std::string_view timeText) {
    return FillTwoDigits(timeText, second / MINUTE_SECOND, second % MINUTE_SECOND);
}

} // namespace mirvel
