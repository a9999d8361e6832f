#pragma once

#include <string>
#include <vector>

#include "framework/types/Position.h"
#include "games/mazedash/model/data/MazeDashConfigData.h"

namespace mirvel::mazedash {

struct MazeDashLevelDecorationData {
    int decorationType = 0;
    Position2D decorationPos;

    bool operator==(const MazeDashLevelDecorationData&) const = default;
};

// An item on the board, with one parameter list for each effect of its kind:
// the headings that STOP stops, the one heading that CHANGE_DIRECTION gives, nothing for the others.
struct MazeDashLevelItemData {
    unsigned itemId = 0;
    std::vector<std::vector<int>> lstItemEffectParam;

    bool operator==(const MazeDashLevelItemData&) const = default;
};

// The heading that a CHANGE_DIRECTION parameter stands for, if any.
std::optional<MazeDashDirection> ArrowHeading(int param);

struct MazeDashLevelPlayerData {
    int initIndex = 0;

    bool operator==(const MazeDashLevelPlayerData&) const = default;
};

// One stage, as a plain value. Cells are numbered row by row from the top left.
struct MazeDashLevelData {
    static constexpr int MAX_SIDE = 32; // Cells.

    int mode = 1; // From 1, as the level is.
    int level = 1;
    int rowCount = 1;
    int colCount = 1;
    std::vector<MazeDashLevelDecorationData> lstDecoration; // Carried, never read.
    std::vector<MazeDashMapState> lstMapData;
    OrderedMap<int, MazeDashLevelItemData> dicItemData; // By cell.
    int playerColorIndex = 0;
    std::vector<MazeDashLevelPlayerData> lstPlayerData;
    OrderedMap<int, std::vector<int>> dicPosRelation; // A teleport's destination (the first), a lock's keys.
    MazeDashAnswer staAnswer;

    // Accepts the editor's drafts too: all it guarantees is that every cell named lies on the board.
    static Result<MazeDashLevelData> FromJson(std::string_view text);
    std::string ToJson() const;
    void Dispose();

    // Every item is of a known kind and has the parameters that its effects read. The rules rely on this.
    Result<> CheckItems(const MazeDashConfigData& config) const;
    // That, and all else a player needs: sound start cells and destinations, a known colour, an answer for hints.
    Result<> CheckPlayable(const MazeDashConfigData& config) const;

    // "mode_level": the name of its file, of its member in a pack and of its guide.
    std::string Key() const;
    int cellCount() const { return rowCount * colCount; }
    bool IsPassable(int cell) const { return lstMapData[cell] == MazeDashMapState::CAN_PASS; }
    // A passable cell without a permanent wall: one that a body must cover. The items must have been checked.
    bool IsFillable(int cell, const MazeDashConfigData& config) const;
    // Null for a cell without an item.
    const MazeDashItemData* KindAt(int cell, const MazeDashConfigData& config) const;
    // Where the item in this cell turns a player, if it does.
    std::optional<MazeDashDirection> ArrowAt(int cell, const MazeDashConfigData& config) const;
    // Where the item in this cell sends a player, if it does.
    std::optional<int> DestinationAt(int cell, const MazeDashConfigData& config) const;

    bool operator==(const MazeDashLevelData&) const = default;
};

} // namespace mirvel::mazedash
