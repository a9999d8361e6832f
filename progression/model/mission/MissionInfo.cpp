/*
 * Turns one mission's saved progress into JSON text and back. Parse and ToText must agree on the
 * three keys, and WriteTime and ReadTime on the order of the time fields, or records that are
 * already saved stop loading.
 */
#include "progression/model/mission/MissionInfo.h"

#include <cstdio>

#include "engine/core/Json.h"

namespace mirvel {
namespace {

constexpr int MAX_COUNT = 1'000'000'000;

// Times are saved as "12/31/2026 23:59:59".
std::string WriteTime(const DateTime& time) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour, time.minute,
                       time.second);
}

DateTime ReadTime(const std::string& text) {
    DateTime time;
    const int fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year,
                                   &time.hour, &time.minute, &time.second);
    // sscanf returns how many fields it filled, so "12/31/2026" without a time gives 3 and is
    // refused instead of passing as midnight.
    if (fields != 6)
        throw JsonError("bad time " + text);
    return time;
}

} // namespace

Result<MissionInfo> MissionInfo::Parse(std::string_view text) {
    return ReadJson(text, [](const Json& json) {
        return MissionInfo{json["stageIndex"].Int(0, MAX_COUNT), json["checkCount"].Int(0, MAX_COUNT),
                           ReadTime(json["checkCountLastUpdateTime"].String())};
    });
}

std::string MissionInfo::ToText() const {
    const Json record = Json::Object{{"stageIndex", stageIndex},
                                     {"checkCount", checkCount},
                                     {"checkCountLastUpdateTime", WriteTime(checkCountLastUpdateTime)}};
    return record.Dump();
}

} // namespace mirvel
