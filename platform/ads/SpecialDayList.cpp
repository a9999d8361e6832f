/*
 * Cuts the day objects out of a holiday message by searching its text, parses each piece alone,
 * and finds a day by its written date.
 */
#include "platform/ads/SpecialDayList.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

constexpr std::string_view DAY_OPENING = R"({"holiday")";

SpecialDay ReadDay(const Json& json) {
    return {
        .holiday = json["holiday"].Bool(),
        .name = json.Or("name", "").String(),
        .wage = json.Or("wage", 0).Int(),
        .after = json.Or("after", false).Bool(),
        .date = json.Or("date", "").String(),
        .rest = json.Or("rest", 0).Int(),
    };
}

} // namespace

Result<SpecialDayList> SpecialDayList::Extract(std::string_view holidayMsg) {
    SpecialDayList list;
    for (size_t end = 0;;) {
        const size_t begin = holidayMsg.find(DAY_OPENING, end);
        // The first closing brace ends the piece, so a day object must hold no nested object. When
        // no opening is left, begin is npos and this search gives npos too, so one test ends the
        // loop.
        end = holidayMsg.find('}', begin);
        if (end == std::string_view::npos)
            return list;
        const auto day = ReadJson(holidayMsg.substr(begin, end - begin + 1), ReadDay);
        if (!day)
            return day.failure();
        list.specialDays.push_back(*day);
    }
}

const SpecialDay* SpecialDayList::FindInfo(DateTime date) const {
    // Month and day are padded to match the service's spelling: 2024, 2, 8 becomes "2024-02-08".
    const std::string text = fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
    const auto day = std::ranges::find(specialDays, text, &SpecialDay::date);
    return day == specialDays.end() ? nullptr : &*day;
}

} // namespace mirvel
