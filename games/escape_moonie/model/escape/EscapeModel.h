#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/OrderedMap.h"
#include "games/escape_moonie/model/escape/EscapeTool.h"

namespace mirvel::escape {

// A block in play. Its cells ascend.
struct Escaper {
    int index = 0;
    bool escape = false;
    std::vector<int> rawBlockIdxs;
    std::vector<int> curBlockIdxs;
    EscapeColor color = EscapeColor::Red;
    MoveDirection direction = MoveDirection::Horizontal;

    bool IsHorizontal() const { return direction == MoveDirection::Horizontal; }
};

// The board in play. It owns the blocks, which a new stage replaces: views keep a block's id.
// A move is made in two steps: MoveEscaper when the finger lets go, RefrehMapInfo when the block has settled.
class EscapeModel {
public:
    static EscapeModel& inst();

    // The map must have come from EscapeMap::Parse.
    void InitEscapeData(EscapeMap stageMap, int stageLevel, int stageNumber);
    void Clear();

    std::vector<Escaper> GetEscapers() const;
    // Throws for an id that the stage does not have.
    const Escaper& GetEscaper(int index) const;
    int GetFirstBlockIndex(int index) const { return GetEscaper(index).curBlockIdxs.front(); }
    const MapInfo& GetMapInfo() const { return _mapInfo; }

    // The stretch of its own and free cells in which a block can slide, ascending.
    std::vector<int> GetRectIndxs(int index) const;
    // The cells that a block would cover this many cells further right or down.
    std::vector<int> ShiftedCells(int index, int cells) const;
    void MoveEscaper(int index, int cells);
    void RefrehMapInfo();

    bool CanEscape() const { return EscapeTool::CanEscape(_mapInfo, escaperIndex, map); }
    // True when the board had differed from its start.
    bool Reset();

    AudioClip::Ref moveEnd;
    EscapeMap map;
    int level = 0;
    int stage = 0;
    int escaperIndex = 0; // Of the red block.
    MoveDirection escaperDirection = MoveDirection::Horizontal;

private:
    MapInfo _mapInfo;
    OrderedMap<int, Escaper> _dicEscaper;
    std::string _rawMapKey;
};

} // namespace mirvel::escape
