/*
 * Reads the country table from its asset and decides whether a country is on a list. Init puts the
 * table and the player's country in place together, and the switches of DiffConfig combine the two
 * on each call.
 */
#include "framework/config/DiffConfig.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/config/PlatformHooks.h"
#include "framework/loading/AssetManager.h"

namespace mirvel {

namespace {

DiffData ReadDiffData(const Json& json) {
    const auto countries = [&](std::string_view key) { return json[key].ListOf(&Json::String); };
    return {
        .resetInsertCdAfterWatchFinishVideoCountry = countries("resetInsertCdAfterWatchFinishVideoCountry"),
        .usePurchaseCountry = countries("usePurchaseCountry"),
        .showCompleteEffect = json["showCompleteEffect"].Bool(),
        .recommendGameCountry = countries("recommendGameCountry"),
        .dontShowInsertAdToNewbieCountry = countries("dontShowInsertAdToNewbieCountry"),
        .newbieLevelCount = json["newbieLevelCount"].Int(),
        .showResetInsertCountry = countries("showResetInsertCountry"),
        .showAwakeInsertCountry = countries("showAwakeInsertCountry"),
        .useFinishAdB = countries("useFinishAdB"),
        .loginClearAdCdCountry = countries("loginClearAdCdCountry"),
    };
}

} // namespace

void DiffConfig::Init() {
    const auto asset = AssetManager::Load<TextAsset>(DIFF_DATA_PATH);
    if (!asset)
        return;
    // The table is read in full before it replaces the old one, so a bad asset changes neither the
    // data nor the country.
    const Result<DiffData> read = ReadJson(asset->text, ReadDiffData);
    if (!read)
        return Log::Error("@DiffConfig bad {}: {}", DIFF_DATA_PATH, read.error());
    data() = *read;
    _country = PlatformHooks::countryCode();
}

bool DiffConfig::IsCountryInCountryList(const std::optional<std::string>& country,
                                        const DiffData::Countries& lstCountry) {
    // With {"ALL", "CN"}, "CN" is named and gives false, while "US" gives true. With {"CN"} it is
    // the other way round. An unknown country counts as not named, so it is on only for lists of
    // exceptions.
    const bool isNamed = country && std::ranges::find(lstCountry, *country) != lstCountry.end();
    const bool namesExceptions = !lstCountry.empty() && lstCountry.front() == "ALL";
    return isNamed != namesExceptions;
}

DiffData& DiffConfig::data() {
    // Built on first use, so the switches can be asked before Init.
    static DiffData data;
    return data;
}

} // namespace mirvel
