#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/loop/Routine.h"
#include "platform/ads/SpecialDayList.h"

namespace mirvel {

// The rules, as flags. Each refuses restricted ads...
enum class BlackADType {
    TimeStemp = 1, // while there is no clock to trust,
    freeTime = 2,  // outside evenings, nights and weekends,
    Area = 4,      // in the restricted regions,
    WorkDay = 8,   // in working hours, public holidays considered.
};

constexpr BlackADType operator|(BlackADType a, BlackADType b) {
    return static_cast<BlackADType>(ToInt(a) | ToInt(b));
}

// Decides whether a restricted ad may show now. ADManager owns the one that the app uses; nothing is saved.
// As shipped, the cut-off lies in the past and lifts every rule at the first check, so no service is ever asked.
//
// Its clock counts seconds from 1970-01-01 08:00 local time, which is Unix time on a device set to UTC+8.
class AdRestriction : public Owner {
public:
    BlackADType adRestrict = BlackADType::TimeStemp;
    int64_t BlockTime = 100;                   // Readings up to this count as no clock; also the cut-off's margin.
    int64_t cancelRestrictionTime = 863913600; // The cut-off; negative disables it.
    bool useRealTime = false;                  // Ask the time service, not the device.
    bool unrestrictAD = false;
    std::optional<std::string> holidayMsg; // In place of the resource "cfg/Holidays".

    // Starts the look-ups that the active rules still need, and applies the cut-off.
    void VerifyInfo();
    // `kind` opens the debug line that explains a refusal.
    bool CanShow(std::string_view kind, bool blackAD);

    // 0 while the time service has not answered.
    int64_t bjNow() const;
    void SetBjNow(int64_t seconds) { _bjNow = seconds; }
    void AddTime() { ++_bjNow; }
    static DateTime GetDateTime(int64_t seconds);
    static std::optional<DateTime> GetDateTime(std::string_view seconds);

    bool InRestrictTime() const { return BlockTime >= bjNow(); }
    bool InFreeTime() const { return bjNow() != 0 && IsFreeTime(bjNow()); }
    bool IsWeekend() const { return IsWeekendIn(bjNow()); }
    bool IsWorkDay() const;
    static bool IsFreeTime(int64_t seconds);
    static bool IsWeekendIn(int64_t seconds);

    // True until a look-up says otherwise.
    bool InRestrictArea() const { return _inRestrictArea; }
    void RequestAdress();

    bool gotRealTime() const { return _gotRealTime; }
    bool gotAreaInfo() const { return _gotAreaInfo; }

private:
    bool IsActive(BlackADType rules) const { return (ToInt(adRestrict) & ToInt(rules)) != 0; }
    std::optional<std::string> Refusal() const;
    void ParseHolidays();
    Routine RequestTime();
    Routine KeepTime();
    Routine LookUpRegion();

    int64_t _bjNow = 0;
    bool _gotRealTime = false;
    bool _timeRequesting = false;
    bool _inRestrictArea = true;
    bool _gotAreaInfo = false;
    bool _gotSpecialDayInfo = false;
    SpecialDayList _specialDayList;
};

} // namespace mirvel
