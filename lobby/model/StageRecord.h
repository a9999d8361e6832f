#pragma once

#include "engine/core/Json.h"

namespace mirvel {

// One passed stage.
struct StageRecord {
    int lv = 0;  // Mode + 1.
    int stg = 0; // From 1.
    int t = 0;   // Seconds; only sudoku keeps them.

    static StageRecord FromJson(const Json& json) {
        return {json["lv"].Int(), json["stg"].Int(), json.Or("t", 0).Int()};
    }
    Json ToJson() const { return Json::Object{{"lv", lv}, {"stg", stg}, {"t", t}}; }
    bool operator==(const StageRecord&) const = default;
};

} // namespace mirvel
