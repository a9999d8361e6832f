/*
 * Reads, writes and checks the data of one stage, and answers what lies in a cell. Checking has
 * two stages: parsing makes sure that the map fits the board and that every cell number is on it,
 * while the playability check needs the configuration, because a placed item holds only the id of
 * its kind. The cell queries join the two by looking up the item in the stage and its kind in the
 * configuration. The arrow query relies on the items having passed their check.
 */
#include "games/mazedash/model/data/MazeDashLevelData.h"

#include <set>

#include "games/mazedash/model/data/EmbeddedJson.h"

namespace mirvel::mazedash {
namespace {

MazeDashLevelDecorationData ReadDecoration(const Json& json) {
    const Json& position = json["decorationPos"];
    return {json["decorationType"].Int(), {position["x"].Float(), position["y"].Float()}};
}

Json WriteDecoration(const MazeDashLevelDecorationData& decoration) {
    const Position2D position = decoration.decorationPos;
    return Json::Object{{"decorationType", decoration.decorationType},
                        {"decorationPos", Json::Object{{"x", position.x}, {"y", position.y}}}};
}

Json WriteInts(const std::vector<int>& numbers) {
    return Json::ArrayOf(numbers);
}

// The lower bound is applied before the cast, so a negative id is refused and does not wrap round
// to a large unsigned one.
MazeDashLevelItemData ReadItem(const Json& json) {
    return {static_cast<unsigned>(json["itemId"].Int(0, std::numeric_limits<int>::max())),
            json["lstItemEffectParam"].ListOf(&Json::Ints)};
}

Json WriteItem(const MazeDashLevelItemData& item) {
    return Json::Object{{"itemId", item.itemId},
                        {"lstItemEffectParam", Json::ArrayOf(item.lstItemEffectParam, WriteInts)}};
}

MazeDashLevelPlayerData ReadPlayer(const Json& json) {
    return {json["initIndex"].Int()};
}

Json WritePlayer(const MazeDashLevelPlayerData& player) {
    return Json::Object{{"initIndex", player.initIndex}};
}

// The outer lists are strings of JSON text and go through ReadEmbedded first; lists inside an item
// are plain arrays. Cell numbers are taken as they come and are checked in FromJson, once the size
// of the board is known.
MazeDashLevelData ReadLevel(const Json& json) {
    MazeDashLevelData data;
    data.mode = json["mode"].Int();
    data.level = json["level"].Int();
    data.rowCount = json["rowCount"].Int(1, MazeDashLevelData::MAX_SIDE);
    data.colCount = json["colCount"].Int(1, MazeDashLevelData::MAX_SIDE);
    data.lstDecoration = ReadEmbedded(json["lstDecoration"]).ListOf(ReadDecoration);
    data.lstMapData = ReadEmbedded(json["lstMapData"]).ListOf(&Json::Enum<MazeDashMapState>);
    data.dicItemData = ReadEmbeddedMap<int>(json["dicItemData"], ReadItem);
    data.playerColorIndex = json["playerColorIndex"].Int();
    data.lstPlayerData = ReadEmbedded(json["lstPlayerData"]).ListOf(ReadPlayer);
    data.dicPosRelation = ReadEmbeddedMap<int>(json["dicPosRelation"], &Json::Ints);
    const auto answer = ReadEmbedded(json["lstAnswer"]).ListOf(&Json::Enum<MazeDashDirection>);
    // The first entry of the document becomes the front of the deque, which is the next swipe.
    // ToJson writes from the front too, so the order survives a round trip.
    data.staAnswer.assign(answer.begin(), answer.end());
    return data;
}

// Gathers cells from items, player starts and both sides of the relations. Duplicates stay in, as
// the caller only checks each number's range. A new field that holds cells has to be added here to
// be checked.
std::vector<int> NamedCells(const MazeDashLevelData& data) {
    std::vector<int> cells;
    for (const auto& [cell, item] : data.dicItemData)
        cells.push_back(cell);
    for (const MazeDashLevelPlayerData& player : data.lstPlayerData)
        cells.push_back(player.initIndex);
    for (const auto& [cell, related] : data.dicPosRelation) {
        cells.push_back(cell);
        cells.insert(cells.end(), related.begin(), related.end());
    }
    return cells;
}

// The messages are sentence endings that CheckItems completes, as in "the item in cell 7 points
// nowhere".
Result<> CheckItem(const MazeDashLevelItemData& item, const MazeDashConfigData& config) {
    const MazeDashItemData* kind = config.dicItemData.Find(item.itemId);
    if (!kind)
        return Fail("is of the unknown kind {}", item.itemId);
    // Each effect needs a list at its own index, even an empty one. Surplus lists are accepted.
    if (item.lstItemEffectParam.size() < kind->lstItemEffectData.size())
        return Fail("lacks a parameter list");
    for (size_t index = 0; index < kind->lstItemEffectData.size(); ++index) {
        const std::vector<int>& params = item.lstItemEffectParam[index];
        const bool turns = kind->lstItemEffectData[index].itemEffect == MazeDashItemEffect::CHANGE_DIRECTION;
        // ArrowAt later takes the first parameter without looking, so an empty list or a number
        // that gives no direction has to be refused here.
        if (turns && (params.empty() || !ArrowHeading(params.front())))
            return Fail("points nowhere");
    }
    return {};
}

} // namespace

// Only the remainder counts: 2 and 92 both give 2, LEFT, and 90 gives 0, RIGHT. A remainder of 4
// or more matches no direction.
std::optional<MazeDashDirection> ArrowHeading(int param) {
    constexpr int PARAM_MODULUS = 90;
    return EnumFromInt<MazeDashDirection>(param % PARAM_MODULUS);
}

Result<MazeDashLevelData> MazeDashLevelData::FromJson(std::string_view text) {
    Result<MazeDashLevelData> data = ReadJson(text, ReadLevel);
    if (!data)
        return data;
    // Comes before the cell checks so that a cell number found to be below cellCount() is also a
    // valid index into lstMapData.
    if (std::ssize(data->lstMapData) != data->cellCount())
        return Fail("the map has {} cells, the board {}", data->lstMapData.size(), data->cellCount());
    for (const int cell : NamedCells(*data)) {
        if (cell < 0 || cell >= data->cellCount())
            return Fail("cell {} is off the board", cell);
    }
    return data;
}

std::string MazeDashLevelData::ToJson() const {
    return Json(Json::Object{{"mode", mode},
                             {"level", level},
                             {"rowCount", rowCount},
                             {"colCount", colCount},
                             {"lstDecoration", Json::ArrayOf(lstDecoration, WriteDecoration).Dump()},
                             {"lstMapData", Json::ArrayOf(lstMapData).Dump()},
                             {"dicItemData", WriteEmbeddedMap(dicItemData, WriteItem)},
                             {"playerColorIndex", playerColorIndex},
                             {"lstPlayerData", Json::ArrayOf(lstPlayerData, WritePlayer).Dump()},
                             {"dicPosRelation", WriteEmbeddedMap(dicPosRelation, WriteInts)},
                             {"lstAnswer", Json::ArrayOf(staAnswer).Dump()}})
        .Dump();
}

void MazeDashLevelData::Dispose() {
    lstDecoration.clear();
    lstMapData.clear();
    dicItemData.clear();
    lstPlayerData.clear();
    dicPosRelation.clear();
    staAnswer.clear();
}

// Kept apart from FromJson, which has no configuration to look the kinds up in.
Result<> MazeDashLevelData::CheckItems(const MazeDashConfigData& config) const {
    for (const auto& [cell, item] : dicItemData) {
        if (const Result<> checked = CheckItem(item, config); !checked)
            return Fail("the item in cell {} {}", cell, checked.error());
    }
    return {};
}

Result<> MazeDashLevelData::CheckPlayable(const MazeDashConfigData& config) const {
    // The items go first because KindAt gives null for an unknown kind, and IsFillable would then
    // treat its cell as free.
    if (Result<> items = CheckItems(config); !items)
        return items;
    if (lstPlayerData.empty())
        return Fail("there is no player");
    std::set<int> starts;
    for (const auto& [start] : lstPlayerData) {
        // The insert reports false when the cell is already in the set, which catches two players
        // on one start.
        if (!IsFillable(start, config) || !starts.insert(start).second)
            return Fail("the start cell {} is blocked or taken", start);
    }
    // Runs after all the starts have been collected, since a destination may not be the start of
    // any player. Nor may it be the teleport's own cell or a permanent wall. Cells without a
    // destination are passed over.
    for (const auto& [cell, item] : dicItemData) {
        const std::optional<int> destination = DestinationAt(cell, config);
        if (destination && (*destination == cell || !IsFillable(*destination, config) || starts.contains(*destination)))
            return Fail("the teleport in cell {} leads to a cell that is blocked or taken", cell);
    }
    if (playerColorIndex < 0 || playerColorIndex >= config.colorCount)
        return Fail("there is no colour {}", playerColorIndex);
    // The answer only has to exist; its swipes are not played through here.
    if (staAnswer.empty())
        return Fail("there is no answer");
    return {};
}

// The same form as the keys of dicGuide: mode 1, level 2 gives "1_2".
std::string MazeDashLevelData::Key() const {
    return fmt::format("{}_{}", mode, level);
}

// A breakable wall or a lock counts as fillable although it stops players, because it can
// disappear and leave a cell to cover.
bool MazeDashLevelData::IsFillable(int cell, const MazeDashConfigData& config) const {
    const MazeDashItemData* kind = KindAt(cell, config);
    return IsPassable(cell) && !(kind && kind->IsPermanentWall());
}

// Null means either no item in the cell or a kind that the configuration lacks. The result belongs
// to the configuration and must not outlive its entry.
const MazeDashItemData* MazeDashLevelData::KindAt(int cell, const MazeDashConfigData& config) const {
    const MazeDashLevelItemData* item = dicItemData.Find(cell);
    return item ? config.dicItemData.Find(item->itemId) : nullptr;
}

std::optional<MazeDashDirection> MazeDashLevelData::ArrowAt(int cell, const MazeDashConfigData& config) const {
    const MazeDashItemData* kind = KindAt(cell, config);
    const auto effect = kind ? kind->FindEffect(MazeDashItemEffect::CHANGE_DIRECTION) : std::nullopt;
    if (!effect)
        return std::nullopt;
    // The effect's index picks the parameter list: for a built-in arrow that is list 1, and a
    // first number of 93 there gives 3, UP. A kind was found, so the item in this cell exists.
    return ArrowHeading(dicItemData.Find(cell)->lstItemEffectParam[*effect].front());
}

// The destination comes from the first related cell, not from the item's parameters. Without a
// TRANSFER effect the relation is not a destination, as a cell of another kind can have related
// cells too.
std::optional<int> MazeDashLevelData::DestinationAt(int cell, const MazeDashConfigData& config) const {
    const MazeDashItemData* kind = KindAt(cell, config);
    const std::vector<int>* related = dicPosRelation.Find(cell);
    if (!kind || !kind->FindEffect(MazeDashItemEffect::TRANSFER) || !related || related->empty())
        return std::nullopt;
    return related->front();
}

} // namespace mirvel::mazedash
