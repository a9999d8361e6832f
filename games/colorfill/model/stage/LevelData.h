#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "games/colorfill/model/ColorFillDefine.h"

namespace mirvel::colorfill {

// One cell of the solution. `pt` is its position along its colour's path, and 0 for a hole.
struct Grid {
    int idx = 0;
    ColorType colorType = ColorType::NONE;
    int pt = 0;

    bool operator==(const Grid&) const = default;
};

struct Arrow {
    int idx = 0;
    ArrowType dir = ArrowType::UP;

    bool operator==(const Arrow&) const = default;
};

// While its colour is unfinished, only that colour may be drawn and the named transition loops.
struct ColorFillGuideStruct {
    ColorType guideColor = ColorType::BLACK;
    std::string guideTranslation;

    bool operator==(const ColorFillGuideStruct&) const = default;
};

// A file tells an absent list from an empty one; to the rules both are empty.
template <class T>
using OptionalList = std::optional<std::vector<T>>;

template <class T>
const std::vector<T>& ItemsOf(const OptionalList<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

inline bool Lists(const OptionalList<int>& cells, int index) {
    return std::ranges::count(ItemsOf(cells), index) > 0;
}

// A level of either game. Cells are numbered row by row from the top-left corner.
struct LevelData {
    int level = 0; // The mode, from 1.
    int stage = 0;
    int maxCol = 0;
    int maxRow = 0;
    std::vector<Grid> lstGridData;
    OptionalList<int> lstUnusePoint; // The holes, for the editor; play knows them by their colour.
    OptionalList<int> lstKeys;
    OptionalList<int> lstLocks;
    OptionalList<Arrow> lstArrowList;
    OptionalList<int> lstLimitNumList;
    OptionalList<ColorFillGuideStruct> lstGuide;

    int cellCount() const { return maxCol * maxRow; }
    bool IsCell(int index) const { return index >= 0 && index < cellCount(); }
    bool operator==(const LevelData&) const = default;
};

} // namespace mirvel::colorfill
