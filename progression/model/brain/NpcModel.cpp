/*
 * Loads the opponents' names from a bundled JSON table and translates each one when asked.
 */
#include "progression/model/brain/NpcModel.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/loading/AssetManager.h"
#include "framework/text/GameText.h"

namespace mirvel {
namespace {

constexpr const char* NAME_DATA_PATH = "bundle/RandomNameData";

std::vector<NpcData> ReadNames(const Json& json) {
    return json.ListOf([](const Json& row) { return NpcData{row["name_t"].String()}; });
}

} // namespace

// Looked up at each call, so name_t keeps the source text.
std::string NpcData::name() const {
    return GameText::_(name_t);
}

NpcModel& NpcModel::inst() {
    static NpcModel model;
    return model;
}

void NpcModel::Init() {
    const auto asset = AssetManager::Load<TextAsset>(NAME_DATA_PATH);
    if (!asset)
        return Log::Error("Load RandomNameData Fail!!!");
    const auto names = ReadJson(asset->text, ReadNames);
    if (!names)
        return Log::Error("@NpcModel bad {}: {}", NAME_DATA_PATH, names.error());
    // Assigned only once the whole table has been read, so a failure cannot leave a half-filled
    // list.
    arrNpcData = *names;
}

} // namespace mirvel
