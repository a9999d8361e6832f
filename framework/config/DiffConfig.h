/*
 * Holds the table of country lists and the switches read from it. A list switch passes its list
 * and the stored country through IsOn to IsCountryInCountryList, so its answer is worked out anew
 * on each call. Two plain values, showCompleteEffect and newbieLevelCount, are the same for every
 * country.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mirvel {

// The record "cfg/DiffData". A country list that begins with "ALL" names the exceptions; any other names the members.
struct DiffData {
    using Countries = std::vector<std::string>;

    Countries resetInsertCdAfterWatchFinishVideoCountry;
    Countries usePurchaseCountry;
    bool showCompleteEffect = false;
    Countries recommendGameCountry;
    Countries dontShowInsertAdToNewbieCountry;
    int newbieLevelCount = 0;
    Countries showResetInsertCountry;
    Countries showAwakeInsertCountry;
    Countries useFinishAdB;
    Countries loginClearAdCdCountry;
};

// The switches that differ by the player's country. All are off until Init has read a sound table.
class DiffConfig {
public:
    static constexpr const char* DIFF_DATA_PATH = "cfg/DiffData";

    static void Init();
    // "ALL" has its meaning only as the first entry; further on it is compared like any other
    // code.
    static bool IsCountryInCountryList(const std::optional<std::string>& country,
                                       const DiffData::Countries& lstCountry);

    static bool needResetInsertCdAfterWatchFinishVideo() {
        return IsOn(data().resetInsertCdAfterWatchFinishVideoCountry);
    }
    static bool showCompleteEffect() { return data().showCompleteEffect; }
    static bool usePurchase() { return IsOn(data().usePurchaseCountry); }
    // Fixed: neither the table nor the country has a say in it.
    static bool IgnoreInsetAdFirstEnter() { return false; }
    static bool recommendGame() { return IsOn(data().recommendGameCountry); }
    static bool dontShowInsertAdToNewbie() { return IsOn(data().dontShowInsertAdToNewbieCountry); }
    static int newbieLevelCount() { return data().newbieLevelCount; }
    static bool showResetInsert() { return IsOn(data().showResetInsertCountry); }
    static bool showAwakeInsert() { return IsOn(data().showAwakeInsertCountry); }
    static bool useFinishAdB() { return IsOn(data().useFinishAdB); }
    static bool loginClearAdCd() { return IsOn(data().loginClearAdCdCountry); }

private:
    static DiffData& data();
    static bool IsOn(const DiffData::Countries& countries) { return IsCountryInCountryList(_country, countries); }

    // Empty before Init and when the platform names no country. Lists of members are then off and
    // lists of exceptions on.
    static inline std::optional<std::string> _country;
};

} // namespace mirvel
