/*
 * Checks, describes and ranks the levels of both path games. Inspect parses a level, has the
 * derived maker replay it, and only then gathers its facts: a difficulty, a fingerprint that
 * ignores symmetry and colour, and the kinds of things on the board. HardestOf ranks drafts by
 * that same difficulty, so drafting and inspection agree on what is hard. ReplayAnswer is the part
 * of a replay that the makers can share.
 */
#include "tools/stages/colorfill/PathStageMaker.h"

#include "games/colorfill/model/ArrowSides.h"
#include "games/colorfill/model/stage/LevelFormat.h"
#include "tools/stages/colorfill/SearchEffort.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using colorfill::ArrowSides;
using colorfill::ColorFillModel;
using colorfill::ColorFillTool;
using colorfill::ColorType;
using colorfill::LevelData;

// So many more cells to survey weigh as much as twice the search.
constexpr double CELLS_PER_DOUBLING = 4;
// Failed drafts count against this too: four wanted drafts allow 800 tries.
constexpr int TRIES_PER_DRAFT = 200;

// What the player sees of a cell. Colours and the stored answer do not tell two levels apart.
std::string DescribeCell(const ColorFillTool& rules, int cell, Symmetry symmetry) {
    const colorfill::PathModel& model = rules.model();
    if (model.IsLock(cell))
        return "#";
    const colorfill::PointStruct& point = model.lstGridPointTip[cell];
    // A point without a predecessor starts its path, and the path's length is told there. The rest
    // of the answer stays out of the text.
    std::string text = point.lastPoint ? "." : fmt::format("start{}", model.GetColorInitLength(point.colorType));
    text += model.IsKeyGrid(cell) ? "key" : "";
    text += model.IsLockGrid(cell) ? "lock" : "";
    text += rules.IsLimitNumGrid(cell) ? fmt::format("limit{}", rules.GetGridLimitNum(cell)) : "";
    if (const colorfill::Arrow* arrow = rules.GetArrow(cell)) {
        const ArrowSides sides = ArrowSides::Of(arrow->dir);
        // The arrow's sides are turned along with the board, or a mirrored copy would pass for a
        // new level. A side that the arrow leaves open reads ANY.
        for (const auto side : {sides.entry, sides.exit})
            text += side ? EnumName(symmetry.Apply(SIDES[ToInt(*side)])) : "ANY";
    }
    return text;
}

std::set<std::string> KindsOf(const LevelData& level) {
    std::set<std::string> kinds;
    for (const colorfill::Grid& cell : level.lstGridData)
        kinds.emplace(cell.colorType == ColorType::NONE ? "hole" : EnumName(cell.colorType));
    for (const colorfill::Arrow& arrow : colorfill::ItemsOf(level.lstArrowList))
        kinds.emplace(EnumName(arrow.dir));
    for (const auto& [kind, cells] :
         {std::pair{"key", &level.lstKeys}, {"lock", &level.lstLocks}, {"limit", &level.lstLimitNumList}}) {
        // A list may be set and still be empty, so what counts is its items.
        if (!colorfill::ItemsOf(*cells).empty())
            kinds.insert(kind);
    }
    return kinds;
}

// A one-line level is a snake level with one snake and no marks, so the snake game's rules describe both.
StageFacts FactsOf(const LevelData& level) {
    ColorFillModel model;
    model.SetLevelData(level);
    const ColorFillTool rules(model);
    const auto cells = std::ranges::count_if(model.lstGridPointTip, &colorfill::PointStruct::IsPainted);
    const auto describe = [&](int cell, Symmetry symmetry) { return DescribeCell(rules, cell, symmetry); };
    // The effort is a logarithm and may be added to the cells: 24 painted cells and an effort of 5
    // give 24 / 4 + 5 = 11.
    return {.difficulty = cells / CELLS_PER_DOUBLING + SearchEffort(rules),
            .fingerprint = GridFingerprint({level.maxCol, level.maxRow}, describe),
            .kinds = KindsOf(level)};
}

} // namespace

Result<StageFacts> PathStageMaker::Inspect(StageId id, const std::string& text) const {
    const Result<LevelData> level = colorfill::ParseLevel(text, id.mode, id.stage);
    if (!level)
        return level.failure();
    // The replay comes first, so a level that its own answer cannot win gets no facts.
    if (const Result<> won = Replay(*level); !won)
        return won.failure();
    return FactsOf(*level);
}

std::string PathStageMaker::Stamp(StageId id, const std::string& text) const {
    // The text must be one that parses for this id. Writing it out again gives it the form that
    // drafts have.
    return ToJson(*colorfill::ParseLevel(text, id.mode, id.stage));
}

Result<> PathStageMaker::ReplayAnswer(colorfill::PathTool& rules) {
    colorfill::PathModel& model = rules.model();
    // Each round takes up every colour at its last drawn point and follows the answer until a move
    // is refused. If the first colour needs a key on the second, round one draws the second to its
    // end, round two finishes the first, and round three draws nothing and ends the loop.
    for (bool advanced = true; std::exchange(advanced, false);) {
        for (const ColorType colour : model.lstTipOrder) {
            rules.ClearColorPoint(*model.lstColorPoint[colour].back());
            const colorfill::PointStruct* next = model.lstGridPointTip[rules.selected()->idx].nextPoint;
            for (; next && rules.CreateNewColorPoint(model.lstGridPoint[next->idx]); next = next->nextPoint)
                advanced = true;
        }
    }
    if (!model.IsCompleteLevel())
        return Fail("the answer does not win");
    return {};
}

Result<std::string> PathStageMaker::HardestOf(int drafts, const std::function<Result<LevelData>()>& draft) {
    Result<std::string> hardest = Fail("no draft came about");
    double highest = 0;
    // Only a successful draft lowers the number still wanted. If the tries run out early, the
    // hardest draft so far is returned, and the failure remains only if none was kept.
    for (int tries = drafts * TRIES_PER_DRAFT; tries > 0 && drafts > 0; --tries) {
        const Result<LevelData> level = draft();
        if (!level)
            continue;
        --drafts;
        // On a tie the earlier draft stays.
        if (const double difficulty = FactsOf(*level).difficulty; difficulty > highest) {
            highest = difficulty;
            hardest = ToJson(*level);
        }
    }
    return hardest;
}

} // namespace mirvel::stages
