/*
 * Prepares a level for play and measures the player's progress. SetLevelData makes an empty board
 * to draw on and a solved one beside it; the length queries then compare the colour paths of the
 * two.
 */
#include "games/colorfill/model/PathModel.h"

#include <stdexcept>

namespace mirvel::colorfill {
namespace {

int LengthIn(const ColorPaths& paths, ColorType colour) {
    // A colour without a path counts as length 0, so asking about it adds no entry.
    const PointPath* path = paths.Find(colour);
    return path ? static_cast<int>(path->size()) : 0;
}

} // namespace

void PathModel::SetLevelData(const LevelData& data) {
    // The drawn paths point into lstGridPoint, so they are dropped before that list is replaced.
    InitData();
    levelData = data;
    lstGridPoint = CreateEmptyPoints(data);
    if (const Result<> built = CreatePointList(data, lstGridPointTip, lstColorPointTip); !built)
        throw std::invalid_argument("@PathModel unchecked level: " + built.error());
}

void PathModel::InitData() {
    lstColorPoint.clear();
    lstTipOrder.clear();
}

PointStruct* PathModel::GetPointStruct(int index) {
    return index >= 0 && index < std::ssize(lstGridPoint) ? &lstGridPoint[index] : nullptr;
}

bool PathModel::IsOpenLock() const {
    // A level without keys counts as open.
    return std::ranges::all_of(ItemsOf(levelData.lstKeys), [this](int key) { return lstGridPoint[key].IsPainted(); });
}

int PathModel::GetColorInitLength(ColorType colour) const {
    return LengthIn(lstColorPointTip, colour);
}

int PathModel::GetColorCurrCount(ColorType colour) const {
    return LengthIn(lstColorPoint, colour);
}

bool PathModel::IsCompleteLevel() const {
    return std::ranges::all_of(lstColorPointTip, [this](const auto& entry) { return IsColorComplete(entry.first); });
}

} // namespace mirvel::colorfill
