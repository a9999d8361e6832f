/*
 * Turns JSON text into the shapes and levels of the region-painting game, refusing data that
 * breaks its rules. The shapes must be parsed first, because a level's targets are checked against
 * that list. Each reader sets the size of its board or shape before it reads positions or rows,
 * which are bounded by that size. Rules that span the whole solution are checked last, once every
 * target is known.
 */
#include "games/grid_puzzles/model/shikaku/ShikakuLevelData.h"

#include <set>

#include "engine/core/Json.h"
#include "games/grid_puzzles/model/shikaku/LineShape.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr int MAX_SIDE = 64;

// Reads positions on a board or in a shape.
template <class Area>
auto PositionIn(const Area& area) {
    // Keeps a reference to the area and reads its size at each call, so the area must outlive the
    // reader and already have its width and height.
    return [&area](const Json& json) {
        return ShikakuGridPosition{json["line"].Int(0, area.height - 1), json["column"].Int(0, area.width - 1)};
    };
}

LinkMatrix ReadMatrix(const Json& json, const ShikakuShapeData& shape) {
    LinkMatrix rows = json.ListOf(&Json::Ints);
    const auto isWhole = [&](const std::vector<int>& row) { return std::ssize(row) == shape.width; };
    // Later loops index by width and height alone, so a short row must be caught here.
    if (std::ssize(rows) != shape.height || !std::ranges::all_of(rows, isWhole))
        throw JsonError("a shape's rows differ from its size");
    return rows;
}

void CheckLinks(const ShikakuShapeData& shape, ShikakuGridPosition at) {
    const int links = LinksAt(shape.lstGridData, at);
    // The mask drops every mark but the straight links: a mark of 21 matches links of 5, because
    // 21 & 15 is 5.
    if (links != (LinksAt(shape.lstGridLinkFlag, at) & STRAIGHT_LINK_BITS))
        throw JsonError("a shape's marks differ from its links");
    for (const ShikakuLink& link : STRAIGHT_LINKS) {
        if ((links & link.flag) && !(LinksAt(shape.lstGridData, link.From(at)) & link.backFlag))
            throw JsonError("a shape's link leads nowhere");
    }
}

ShikakuShapeData ReadShape(const Json& json) {
    ShikakuShapeData shape{.width = json["width"].Int(1, MAX_SIDE), .height = json["height"].Int(1, MAX_SIDE)};
    shape.lstGridData = ReadMatrix(json["lstGridData"], shape);
    shape.lstGridLinkFlag = ReadMatrix(json["lstGridLinkFlag"], shape);
    for (int line = 0; line < shape.height; ++line) {
        for (int column = 0; column < shape.width; ++column)
            CheckLinks(shape, {line, column});
    }
    if (EndsOf(shape.lstGridData).empty())
        throw JsonError("a shape has no end");
    return shape;
}

ShikakuTargetGridData ReadTarget(const Json& json, const ShikakuLevelData& level,
                                 const std::vector<ShikakuShapeData>& shapes) {
    ShikakuTargetGridData target{.type = json["type"].Enum<ShikakuTargetGridType>(),
                                 .gridPos = PositionIn(level)(json["gridPos"]),
                                 .lstTipGrid = json["lstTipGrid"].ListOf(PositionIn(level))};
    if (target.type == ShikakuTargetGridType::SPECIFIED_NUMBER)
        target.number = json["number"].Int(1, level.width * level.height);
    if (target.type == ShikakuTargetGridType::LINE_SPECIFIED_SHAPE) {
        // An empty shape list leaves the range 0 to -1, which no index fits. The index is read
        // before targetGridPos, whose bounds are those of the chosen shape.
        target.shapeIndex = json["shapeIndex"].Int(0, static_cast<int>(shapes.size()) - 1);
        if (const Json* inShape = json.Find("targetGridPos"))
            target.targetGridPos = PositionIn(shapes[target.shapeIndex])(*inShape);
    }
    return target;
}

Result<> CheckSolution(const ShikakuLevelData& level) {
    if (level.lstTargetGrid.empty())
        return Fail("no target");
    // One set serves all targets, so it finds a cell repeated within one solution as well as a
    // cell shared by two: the second insert of (0, 1) fails either way.
    std::set<ShikakuGridPosition> covered;
    for (const ShikakuTargetGridData& target : level.lstTargetGrid) {
        if (std::ranges::count(target.lstTipGrid, target.gridPos) == 0)
            return Fail("the solution of the target at ({}, {}) leaves it out", target.gridPos.line,
                        target.gridPos.column);
        for (const ShikakuGridPosition at : target.lstTipGrid) {
            if (!covered.insert(at).second)
                return Fail("cell ({}, {}) is listed twice", at.line, at.column);
        }
    }
    return {};
}

} // namespace

Result<std::vector<ShikakuShapeData>> ShikakuShapeData::ParseList(std::string_view text) {
    return ReadJson(text, [](const Json& json) { return json.ListOf(ReadShape); });
}

Result<ShikakuLevelData> ShikakuLevelData::Parse(std::string_view text, const std::vector<ShikakuShapeData>& shapes) {
    return ReadJson(text, [&](const Json& json) -> Result<ShikakuLevelData> {
        ShikakuLevelData level{.width = json["width"].Int(1, MAX_SIDE), .height = json["height"].Int(1, MAX_SIDE)};
        level.lstTargetGrid =
            json["lstTargetGrid"].ListOf([&](const Json& target) { return ReadTarget(target, level, shapes); });
        // A level without tutorial steps may omit this and gets an empty list.
        level.lstGuideData = json.Or("lstGuideData", Json::Array()).ListOf([&](const Json& step) {
            return step.ListOf(PositionIn(level));
        });
        if (const Result<> solution = CheckSolution(level); !solution)
            return solution.failure();
        return level;
    });
}

} // namespace mirvel::grid_puzzles
