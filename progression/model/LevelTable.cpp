/*
 * Reads level rows from JSON text into a map keyed by member name, with bounds of 1 to 999,999 for
 * exp and 0 to 999,999 for coins.
 */
#include "progression/model/LevelTable.h"

#include "engine/core/Json.h"

namespace mirvel {
namespace {

constexpr int MAX_VALUE = 999'999;

} // namespace

Result<LevelTable> ParseLevelTable(std::string_view text) {
    return ReadJson(text, [](const Json& json) {
        LevelTable table;
        for (const auto& [key, row] : json.Members())
            table[key] = {row["level"].Int(), row["exp"].Int(1, MAX_VALUE), row["rewardCoin"].Int(0, MAX_VALUE)};
        return table;
    });
}

} // namespace mirvel
