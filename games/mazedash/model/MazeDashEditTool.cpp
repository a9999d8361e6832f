/*
 * Builds and changes stages for the editor, and has MazeDashModelTool search their answers. The
 * editing functions work on the stage they are given, while the answer functions go through the
 * one shared MazeDashModel. GenerateAllAnswers takes each file it finds through RewriteWithAnswer:
 * read, search, save.
 */
#include "games/mazedash/model/MazeDashEditTool.h"

#include "engine/core/Log.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"

namespace mirvel::mazedash {
namespace {

// A STOP lists the directions of travel it blocks: all of them for a common item, but for an arrow
// just the one against it, so an arrow to the RIGHT stops a dash to the LEFT. A change of
// direction lists its new heading, and other effects get an empty list.
std::vector<int> ParamsFor(MazeDashItemEffect effect, bool isArrow, MazeDashDirection direction) {
    std::vector<int> params;
    if (effect == MazeDashItemEffect::STOP && isArrow)
        params.push_back(ToInt(MazeDashModelTool::GetReverseDirection(direction)));
    else if (effect == MazeDashItemEffect::STOP)
        std::ranges::transform(ALL_DIRECTIONS, std::back_inserter(params), ToInt<MazeDashDirection>);
    else if (effect == MazeDashItemEffect::CHANGE_DIRECTION)
        params.push_back(ToInt(direction));
    return params;
}

void AddOnce(std::vector<int>& cells, int cell) {
    if (std::ranges::find(cells, cell) == cells.end())
        cells.push_back(cell);
}

std::vector<int> CellsOf(MazeDashItemKind kind, const MazeDashLevelData& stage, const MazeDashConfigData& config) {
    std::vector<int> cells;
    for (const auto& [cell, item] : stage.dicItemData) {
        if (stage.KindAt(cell, config)->Is(kind))
            cells.push_back(cell);
    }
    return cells;
}

Result<> RewriteWithAnswer(int mode, int level) {
    MazeDashModel& model = MazeDashModel::inst();
    Result<MazeDashLevelData> stage = MazeDashFiles::ReadLevelData(mode, level, model.configData);
    if (!stage)
        return stage.failure();
    // The search works on the model's stage, so the file's stage has to be moved there first.
    // Without an answer nothing is saved and the file keeps its old content.
    model.levelData = std::move(*stage);
    if (!MazeDashEditTool::GenerateAnswer())
        return Fail("no answer was found");
    return MazeDashFiles::SaveLevelData(model.levelData);
}

} // namespace

Result<MazeDashLevelData> MazeDashEditTool::NewLevel(int mode, int level, Shape shape) {
    if (mode < 1 || level < 1)
        return Fail("modes and levels count from 1");
    // The sides are checked before the number of cells limits the players: 3 rows by 4 columns
    // take up to 12 players.
    const auto [shortSide, longSide] = std::minmax(shape.rowCount, shape.colCount);
    if (shortSide < 1 || longSide > MazeDashLevelData::MAX_SIDE)
        return Fail("a board has 1 to {} rows and columns", MazeDashLevelData::MAX_SIDE);
    MazeDashLevelData stage{.mode = mode, .level = level, .rowCount = shape.rowCount, .colCount = shape.colCount};
    if (shape.playerCount < 1 || shape.playerCount > stage.cellCount())
        return Fail("this board takes 1 to {} players", stage.cellCount());
    stage.lstMapData.assign(stage.cellCount(), MazeDashMapState::CAN_PASS);
    stage.lstPlayerData.resize(shape.playerCount);
    return stage;
}

void MazeDashEditTool::PlaceItem(MazeDashLevelData& stage, int cell, const MazeDashItemData& kind,
                                 MazeDashDirection direction) {
    MazeDashLevelItemData item{.itemId = kind.itemId};
    // One list for each effect, even an empty one, because UseItemHandle reads the parameters by
    // the effect's index.
    for (const MazeDashItemEffectData& effect : kind.lstItemEffectData)
        item.lstItemEffectParam.push_back(
            ParamsFor(effect.itemEffect, kind.Is(MazeDashItemKind::DIRECTION), direction));
    stage.dicItemData[cell] = std::move(item);
}

void MazeDashEditTool::Relate(MazeDashLevelData& stage, int first, int second) {
    AddOnce(stage.dicPosRelation[first], second);
    AddOnce(stage.dicPosRelation[second], first);
}

void MazeDashEditTool::Unrelate(MazeDashLevelData& stage, int first, int second) {
    if (std::vector<int>* related = stage.dicPosRelation.Find(first))
        std::erase(*related, second);
    if (std::vector<int>* related = stage.dicPosRelation.Find(second))
        std::erase(*related, first);
}

void MazeDashEditTool::RelateAllLockAndKey(MazeDashLevelData& stage, const MazeDashConfigData& config) {
    const std::vector<int> keys = CellsOf(MazeDashItemKind::KEY, stage, config);
    for (const int lock : CellsOf(MazeDashItemKind::LOCK, stage, config)) {
        // The reference holds through the loop, as only the list behind it grows, not the
        // dictionary. AddOnce lets this run before each save without doubling keys.
        std::vector<int>& related = stage.dicPosRelation[lock];
        for (const int key : keys)
            AddOnce(related, key);
    }
}

bool MazeDashEditTool::GenerateAnswer() {
    // Init rebuilds the board from the stage, so the search starts without planned cells or used
    // items. The answer replaces the stage's own, which ends up empty if the search fails.
    MazeDashModel::inst().Dispose();
    MazeDashModel::inst().Init();
    return MazeDashModelTool::AchieveAnsterStep();
}

int MazeDashEditTool::GenerateAllAnswers(std::span<const int> stageCounts) {
    int failures = 0;
    for (int mode = 1; mode <= std::ssize(stageCounts); ++mode) {
        for (int level = 1; level <= stageCounts[mode - 1]; ++level) {
            // Missing files do not count as failures. Counts of {3, 2} try 1_1 to 1_3, then 2_1
            // and 2_2.
            if (!MazeDashFiles::HasLevelFile(mode, level))
                continue;
            if (const Result<> rewritten = RewriteWithAnswer(mode, level); !rewritten) {
                Log::Warning("{}_{}生成失败! {}", mode, level, rewritten.error());
                ++failures;
            }
        }
    }
    return failures;
}

} // namespace mirvel::mazedash
