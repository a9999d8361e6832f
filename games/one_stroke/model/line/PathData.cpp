/*
 * Converts stages between JSON text and PathData, and edits them in place. Reading goes from
 * ReadStage through ReadPoint to a fresh record, which CheckPlayable must accept before it
 * replaces the old one. The TABLES rows drive reading, writing, lookup by kind and removal, so the
 * five link tables are treated alike. Reading and AddPoint give a point an entry in each table,
 * and writing depends on those entries being there.
 */
#include "games/one_stroke/model/line/PathData.h"

#include <fmt/ranges.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "games/one_stroke/model/line/Link.h"

namespace mirvel::one_stroke {
namespace {

// Ties a JSON key to a link kind and to the member that stores it. A new kind needs a row here,
// because Table dereferences its search result without a check.
struct TableFormat {
    const char* key;
    bool isRequired;
    LinkKind kind;
    PathData::LinkTable PathData::*table;
};

// In the order of a stage's keys.
constexpr std::array<TableFormat, 5> TABLES{{
    {"link", true, LinkKind::SINGLE, &PathData::dicPointLink},
    {"doubleLink", true, LinkKind::DOUBLE, &PathData::dicDoublePointLink},
    {"arrowLink", true, LinkKind::ARROW, &PathData::dicArrowPointLink},
    {"dynamicArrowLink", false, LinkKind::DYNAMIC_ARROW, &PathData::dicDynamicArrowPointLink},
    {"doubleArrowLink", false, LinkKind::DOUBLE_ARROW, &PathData::dicDoublicArrowPointLink},
}};

// The limit holds in both directions, so -100 and 100 are still accepted.
constexpr double MAX_COORDINATE = 100;
constexpr double THOUSANDTHS = 1000;

std::vector<int> ReadIndices(const Json& json) {
    std::vector<int> indices;
    // An empty text stands for a point without links of that kind, not for a bad index.
    if (json.String().empty())
        return indices;
    for (const std::string& piece : Split(json.String(), ',')) {
        const std::optional<int> index = ParseInt(piece);
        // One bad piece throws and so rejects the whole list; no partial list is returned.
        indices.push_back(index ? *index : throw JsonError(fmt::format("\"{}\" is no point index", piece)));
    }
    return indices;
}

std::string WriteIndices(const std::vector<int>& indices) {
    return fmt::format("{}", fmt::join(indices, ","));
}

float ReadCoordinate(const Json& json) {
    // A number held as an integer is refused too, so coordinates have to be stored as fractional
    // numbers.
    if (!json.IsNumber() || json.IsInteger() || std::abs(json.Double()) > MAX_COORDINATE)
        throw JsonError(fmt::format("{} is no coordinate", json.Dump()));
    return json.Float();
}

double WriteCoordinate(float value) {
    // Rounds to three decimals, which hides float noise: 1.23456 becomes 1234.56, then 1235, then
    // 1.235.
    return std::lrint(value * THOUSANDTHS) / THOUSANDTHS;
}

void ReadPoint(const Json& json, PathData& data) {
    const int index = json["index"].Int(0, std::numeric_limits<int>::max());
    // Add reports false for an index already present, which is how a duplicate is caught before
    // its links overwrite the first ones.
    if (!data.dicPointPos.Add(index, {ReadCoordinate(json["x"]), ReadCoordinate(json["y"]), ReadCoordinate(json["z"])}))
        throw JsonError(fmt::format("point {} is listed twice", index));
    // The entry is made even when the list is empty, since WritePoint dereferences Find for each
    // table. The two optional keys fall back to an empty text.
    for (const TableFormat& format : TABLES)
        (data.*format.table)[index] = ReadIndices(format.isRequired ? json[format.key] : json.Or(format.key, ""));
}

Json WritePoint(const PathData& data, int index) {
    const Vec3 position = data.PositionOf(index);
    Json json = Json::Object{{"index", index},
                             {"x", WriteCoordinate(position.x)},
                             {"y", WriteCoordinate(position.y)},
                             {"z", WriteCoordinate(position.z)}};
    for (const TableFormat& format : TABLES) {
        // Sorts a copy, so the text does not depend on the order in which links were added and the
        // stage itself stays unchanged.
        std::vector<int> ends = *(data.*format.table).Find(index);
        std::ranges::sort(ends);
        json.Set(format.key, WriteIndices(ends));
    }
    return json;
}

PathData ReadStage(const Json& json) {
    PathData data;
    if (const Json* result = json.Find("result"))
        data.lstResultPath = ReadIndices(*result);
    for (const Json& point : json["points"].Items())
        ReadPoint(point, data);
    // The pair is stored as JSON inside a string, hence Nested here and the inner Dump in
    // ParseToJson.
    if (const Json* transfers = json.Find("transferPoints"))
        data.lstTransferPoint = transfers->Nested().Ints();
    return data;
}

// Checks what the rules of the stroke take for granted. The first problem found is the one
// returned.
Result<> CheckPlayable(const PathData& data) {
    const std::vector<Link> links = LinksOf(data);
    if (links.empty())
        return Fail("there are no links");

    const std::vector<int>& transfers = data.lstTransferPoint;
    // Stroke::TryPassPoint reads pair[0] and pair[1] directly, so a list of one would be read out
    // of range.
    if (!transfers.empty() && (transfers.size() != 2 || transfers[0] == transfers[1]))
        return Fail("transfer points come as one pair");

    // Gathers the indices that the stage refers to, for one existence check at the end. Link
    // starts are left out, because ReadPoint makes table keys from listed points alone.
    std::vector<int> named = data.lstResultPath;
    named.insert(named.end(), transfers.begin(), transfers.end());
    for (const Link& link : links) {
        if (link.beginIndex() == link.endIndex())
            return Fail("point {} is linked to itself", link.beginIndex());
        // Stroke::IsJump looks just at the two ends, so a real link between the pair would be
        // taken for a jump.
        if (data.IsTransfer(link.beginIndex()) && data.IsTransfer(link.endIndex()))
            return Fail("the transfer points are linked to each other");
        named.push_back(link.endIndex());
    }
    for (const int index : named) {
        if (!data.dicPointPos.Contains(index))
            return Fail("there is no point {}", index);
    }
    return {};
}

} // namespace

Result<> PathData::ParseFromJson(std::string_view jsonData) {
    Result<PathData> data = ReadJson(jsonData, ReadStage);
    if (!data)
        return data.failure();
    if (Result<> playable = CheckPlayable(*data); !playable)
        return playable;
    if (data->lstResultPath.empty())
        Log::Error("no result in oneline.");
    *this = std::move(*data);
    return {};
}

std::string PathData::ParseToJson(const std::vector<int>& lstPathIndex) const {
    std::vector<int> indices;
    for (const auto& [index, position] : dicPointPos)
        indices.push_back(index);
    // Points are written by rising index, whatever order they were added in.
    std::ranges::sort(indices);
    return Json(Json::Object{{"result", WriteIndices(lstPathIndex)},
                             {"points", Json::ArrayOf(indices, [this](int index) { return WritePoint(*this, index); })},
                             {"transferPoints", Json::ArrayOf(lstTransferPoint).Dump()}})
        .Dump();
}

const PathData::LinkTable& PathData::Table(LinkKind kind) const {
    return this->*std::ranges::find(TABLES, kind, &TableFormat::kind)->table;
}

PathData::LinkTable& PathData::Table(LinkKind kind) {
    return this->*std::ranges::find(TABLES, kind, &TableFormat::kind)->table;
}

PointType PathData::TypeOf(int index) const {
    // The dynamic arrow is asked about first, so a transfer point that also starts one reports
    // DYNAMIC.
    if (const std::vector<int>* ends = dicDynamicArrowPointLink.Find(index); ends && !ends->empty())
        return PointType::DYNAMIC;
    return IsTransfer(index) ? PointType::TRANSFER : PointType::NORMAL;
}

bool PathData::IsTransfer(int index) const {
    return std::ranges::count(lstTransferPoint, index) > 0;
}

void PathData::ClearAllPoint() {
    dicPointPos.clear();
    for (const TableFormat& format : TABLES)
        (this->*format.table).clear();
}

int PathData::AddPoint(Vec3 hitPos) {
    int index = 0;
    // Add refuses an index in use, so with points 0, 1 and 3 the loop stops at 2 and fills the
    // gap.
    while (!dicPointPos.Add(index, hitPos))
        ++index;
    for (const TableFormat& format : TABLES)
        (this->*format.table)[index] = {};
    return index;
}

void PathData::RemovePoint(int index) {
    dicPointPos.Erase(index);
    std::erase(lstTransferPoint, index);
    for (const TableFormat& format : TABLES) {
        (this->*format.table).Erase(index);
        // A link is stored under one end, so the removed point may still be named in the lists of
        // others.
        for (auto& [start, ends] : this->*format.table)
            std::erase(ends, index);
    }
}

void PathData::SetTransfer(int ptIndex) {
    // Erasing nothing means the point was not marked, so it is added. The list can hold one or
    // three points while editing; CheckPlayable refuses such a stage on load.
    if (std::erase(lstTransferPoint, ptIndex) == 0)
        lstTransferPoint.push_back(ptIndex);
}

void PathData::AddLink(LinkKind kind, int startIndex, int destIndex) {
    // Linking 5 to 2 is stored as 2 to 5, so the same link drawn from either end meets the
    // duplicate check below.
    if (!IsDirected(kind) && startIndex > destIndex)
        std::swap(startIndex, destIndex);
    std::vector<int>& ends = Table(kind)[startIndex];
    if (std::ranges::count(ends, destIndex) == 0)
        ends.push_back(destIndex);
}

// With reverse false, removing 5 to 2 leaves an undirected link in place, as that is listed under
// 2. The inner call passes false, which ends the recursion after one turn.
void PathData::RemoveLink(int startIndex, int destIndex, bool reverse) {
    for (const TableFormat& format : TABLES) {
        if (std::vector<int>* ends = (this->*format.table).Find(startIndex))
            std::erase(*ends, destIndex);
    }
    if (reverse)
        RemoveLink(destIndex, startIndex, false);
}

} // namespace mirvel::one_stroke
