#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/system/Clock.h"

namespace mirvel {

// A public holiday, or a weekend day that is worked to make up for one.
struct SpecialDay {
    bool holiday = false; // A day off.
    std::string name;
    int wage = 0;
    bool after = false;
    std::string date; // "2024-02-18"
    int rest = 0;
};

struct SpecialDayList {
    std::vector<SpecialDay> specialDays;

    // Takes from a holiday service's message every object that opens with the key "holiday".
    static Result<SpecialDayList> Extract(std::string_view holidayMsg);
    // Null for an ordinary day.
    const SpecialDay* FindInfo(DateTime date) const;
};

} // namespace mirvel
