// The editor's answer search: the part of MazeDashModelTool that tries swipes on copies of the board.
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"

namespace mirvel::mazedash {
namespace {

constexpr int MAX_SWIPES_TRIED = 2'000'000;

// Planned cells are never moved into the bodies here, so they add up along the path of the search.
// Swipes are pushed on the way back from the first success, which leaves the first swipe on top.
class AnswerSearch {
public:
    AnswerSearch() { _model.levelData.staAnswer.clear(); }

    bool TryEachSwipe(const MazeDashPlayers& players, const std::vector<int>& items, int depth) {
        for (const MazeDashDirection direction : ALL_DIRECTIONS) {
            if (TrySwipe(direction, players, items, depth)) {
                _model.levelData.staAnswer.push_front(direction);
                return true;
            }
        }
        return false;
    }

    bool TrySwipe(MazeDashDirection direction, MazeDashPlayers players, std::vector<int> items, int depth) {
        if (depth > _maxDepth || ++_swipesTried > MAX_SWIPES_TRIED)
            return false;
        if (!MazeDashModelTool::AchievePlayerMoveInfo(direction, players, items))
            return false;
        int planned = 0;
        for (const MazeDashPlayerModel& player : players)
            planned += static_cast<int>(player.lstPlayerBodyTemp.size());
        return planned >= _model.needFillCount || TryEachSwipe(players, items, depth + 1);
    }

private:
    MazeDashModel& _model = MazeDashModel::inst();
    // A swipe that gets anywhere covers a cell or uses up an item. Beyond that many, the search is going in circles.
    int _maxDepth = _model.needFillCount + static_cast<int>(_model.lstItem.size());
    int _swipesTried = 0;
};

} // namespace

bool MazeDashModelTool::AchieveAnsterStep() {
    const MazeDashModel& model = MazeDashModel::inst();
    return AnswerSearch().TryEachSwipe(model.lstPlayerModel, model.lstItem, 0);
}

bool MazeDashModelTool::TryAchievePlayerMoveInfo(MazeDashDirection direction, const MazeDashPlayers& lstPlayerModel,
                                                 const std::vector<int>& lstItem) {
    return AnswerSearch().TrySwipe(direction, lstPlayerModel, lstItem, 0);
}

} // namespace mirvel::mazedash
