/*
 * Works out what a swipe does by the board's rules, leaving the result as planned cells beside
 * each player's body. AchievePlayerMoveInfo gives each player in turn a DashPlanner, which steps
 * from cell to cell with GetNextPos and UseItemHandle until something stops it. The stage and the
 * configuration are read from the shared model, but the players and the items come as arguments,
 * so the answer search can pass copies. BackUpModel and ResetModel save and restore the live
 * board.
 */
#include "games/mazedash/model/MazeDashModelTool.h"

#include "games/mazedash/model/MazeDashModel.h"

namespace mirvel::mazedash {
namespace {

using enum MazeDashDirection;
using Trigger = MazeDashItemTriggerCondition;

bool Holds(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

bool OpensWhenRelatedAreGone(const MazeDashItemEffectData& effect) {
    return effect.RemovesSelf() && effect.itemTriggerCondition == Trigger::RELATED_ITEM_ALL_DISAPPEAR;
}

// All locks are judged before any is removed, so that one lock never opens another in the same pass.
void OpenLocks(std::vector<int>& lstItem) {
    const MazeDashModel& model = MazeDashModel::inst();
    const auto isLeft = [&](int cell) { return Holds(lstItem, cell); };
    std::vector<int> opened;
    for (const auto& [cell, keys] : model.levelData.dicPosRelation) {
        // Related teleports come by here too. The first test also makes sure that an item stands
        // in the cell before KindAt is dereferenced. With keys in 2 and 5, a lock stays shut until
        // both are gone.
        if (!isLeft(cell) || std::ranges::any_of(keys, isLeft))
            continue;
        if (std::ranges::any_of(model.levelData.KindAt(cell, model.configData)->lstItemEffectData,
                                OpensWhenRelatedAreGone))
            opened.push_back(cell);
    }
    std::erase_if(lstItem, [&](int cell) { return Holds(opened, cell); });
}

void Disappear(const MazeDashItemEffectData& effect, int pos, std::vector<int>& lstItem) {
    if (effect.ActsOn(MazeDashItemEffectObject::SELF))
        std::erase(lstItem, pos);
    const std::vector<int>* related = MazeDashModel::inst().levelData.dicPosRelation.Find(pos);
    if (related && effect.ActsOn(MazeDashItemEffectObject::RELATED_ITEM))
        std::erase_if(lstItem, [&](int cell) { return Holds(*related, cell); });
    // Comes after the removals, so that a key used just now counts as gone.
    OpenLocks(lstItem);
}

// Plans one player's share of a swipe. It lives only for that long, and borrows the players and the items.
class DashPlanner {
public:
    DashPlanner(MazeDashPlayerModel& player, const MazeDashPlayers& players, std::vector<int>& items)
        : _player(player), _players(players), _items(items) {}

    // True when the player moved or used an item.
    bool Plan(MazeDashDirection direction) {
        _player.direction = direction;
        while (Step()) {
        }
        // Six planned cells with one jump are 5 walked cells, which at a moveTime of 0.5 make a
        // speed of 10.
        const auto walkedCells = static_cast<double>(std::ssize(_player.lstPlayerBodyTemp) - _jumps);
        _player.speed = static_cast<float>(walkedCells / MazeDashModel::inst().configData.moveTime);
        if (_player.HasPlan())
            _player.lstDirection.back() = direction;
        return _isValid;
    }

private:
    // False once the dash has ended.
    bool Step() {
        // What lies under the head acts first: it can end the dash, turn it or carry it off before
        // the cell ahead is looked at.
        const ItemUse underfoot = Use(_player.plannedHead(), Trigger::THROUGH);
        if (underfoot.hasStopItem)
            return false;
        if (underfoot.transferPos) {
            ++_jumps;
            // The dash goes on from the destination in this same step, so the item there is not
            // passed through and does not send the player straight back.
            Append(*underfoot.transferPos);
        }

        NextPos next = Ahead();
        if (next.outRange)
            return false;
        const ItemUse hit = Use(next.pos, Trigger::COLLISION);
        _jumps += hit.transferPos.has_value();
        if (hit.hasStopItem)
            return false;
        // An arrow that is run into turns the dash before its cell is entered, so the next cell is
        // taken anew from the same head and its range has to be tested again.
        if (hit.dirChange)
            next = Ahead();
        if (next.outRange || IsOccupied(next.pos))
            return false;

        if (underfoot.dirChange || hit.dirChange)
            (_player.HasPlan() ? _player.lstDirectionTemp : _player.lstDirection).back() = _player.direction;
        Append(next.pos);
        return true;
    }

    ItemUse Use(int pos, Trigger trigger) {
        const ItemUse use = MazeDashModelTool::UseItemHandle(_player, _items, pos, trigger);
        _isValid |= use.isValidUse;
        return use;
    }

    void Append(int cell) {
        _player.lstPlayerBodyTemp.push_back(cell);
        _player.lstDirectionTemp.push_back(_player.direction);
        _isValid = true;
    }

    NextPos Ahead() const { return MazeDashModelTool::GetNextPos(_player.direction, _player.plannedHead()); }

    bool IsOccupied(int cell) const {
        return std::ranges::any_of(_players, [&](const MazeDashPlayerModel& player) { return player.Occupies(cell); });
    }

    MazeDashPlayerModel& _player;
    const MazeDashPlayers& _players;
    std::vector<int>& _items;
    int _jumps = 0; // Planned cells that take no time.
    bool _isValid = false;
};

// Cells are numbered row by row. With 4 columns, RIGHT from 3 gives 4, and 4 % 4 == 0 shows that
// the row has ended; LEFT from 4 is caught by its own remainder of 0.
NextPos Neighbour(MazeDashDirection direction, int cell, const MazeDashLevelData& stage) {
    switch (direction) {
        case RIGHT:
            return {cell + 1, (cell + 1) % stage.colCount == 0};
        case DOWN:
            return {cell + stage.colCount, cell + stage.colCount >= stage.cellCount()};
        case LEFT:
            return {cell - 1, cell % stage.colCount == 0};
        case UP:
            break;
    }
    return {cell - stage.colCount, cell < stage.colCount};
}

} // namespace

NextPos MazeDashModelTool::GetNextPos(MazeDashDirection direction, int currPos) {
    const MazeDashLevelData& stage = MazeDashModel::inst().levelData;
    const NextPos next = Neighbour(direction, currPos, stage);
    // The range test comes first, as a cell number off the board must not reach IsPassable. Holes
    // count as out of range.
    return {next.pos, next.outRange || !stage.IsPassable(next.pos)};
}

MazeDashDirection MazeDashModelTool::GetReverseDirection(MazeDashDirection direction) {
    // In the order of the directions, so RIGHT, the first, gives LEFT.
    constexpr std::array REVERSED{LEFT, UP, RIGHT, DOWN};
    return REVERSED[ToInt(direction)];
}

ItemUse MazeDashModelTool::UseItemHandle(MazeDashPlayerModel& modelPlayer, std::vector<int>& lstItem, int pos,
                                         MazeDashItemTriggerCondition triggerCondition) {
    ItemUse use;
    // Used-up items stay in the stage's dictionary, so only lstItem tells whether one is still
    // there.
    if (!Holds(lstItem, pos))
        return use;
    const MazeDashModel& model = MazeDashModel::inst();
    const MazeDashLevelItemData& item = *model.levelData.dicItemData.Find(pos);
    const auto& effects = model.configData.dicItemData.Find(item.itemId)->lstItemEffectData;

    for (size_t index = 0; index < effects.size(); ++index) {
        const MazeDashItemEffectData& effect = effects[index];
        if (effect.itemTriggerCondition != triggerCondition)
            continue;
        const std::vector<int>& params = item.lstItemEffectParam[index];
        switch (effect.itemEffect) {
            case MazeDashItemEffect::STOP:
                // An earlier effect of this item may have changed the direction, so the order of
                // the effects matters.
                use.hasStopItem |= Holds(params, ToInt(modelPlayer.direction));
                break;
            case MazeDashItemEffect::DISAPPEAR:
                Disappear(effect, pos, lstItem);
                break;
            case MazeDashItemEffect::CHANGE_DIRECTION:
                modelPlayer.direction = ArrowHeading(params.front()).value();
                use.dirChange = true;
                break;
            case MazeDashItemEffect::TRANSFER:
                use.transferPos = model.levelData.DestinationAt(pos, model.configData);
                break;
            case MazeDashItemEffect::NONE:
                break;
        }
        // Being stopped is no use of an item, so a swipe that just bumps into a wall stays
        // invalid.
        use.isValidUse |= effect.itemEffect != MazeDashItemEffect::STOP;
    }
    return use;
}

bool MazeDashModelTool::AchievePlayerMoveInfo(MazeDashDirection direction, MazeDashPlayers& lstPlayerModel,
                                              std::vector<int>& lstItem) {
    bool isValidOperation = false;
    // All players plan even after one has moved, as |= does not short-circuit. They share lstItem,
    // so what an earlier player uses up is gone for the later ones.
    for (MazeDashPlayerModel& player : lstPlayerModel)
        isValidOperation |= DashPlanner(player, lstPlayerModel, lstItem).Plan(direction);
    return isValidOperation;
}

bool MazeDashModelTool::IsGameEnd() {
    return MazeDashModel::inst().needFillCount < 1;
}

void MazeDashModelTool::BackUpModel() {
    // Copies the board but not the swipe counters or guideStep. A field added here needs its
    // counterpart in ResetModel.
    MazeDashModel& model = MazeDashModel::inst();
    model.lstPlayerModelTemp = model.lstPlayerModel;
    model.lstItemTemp = model.lstItem;
    model.needFillCountTemp = model.needFillCount;
    model.lstPassedTransferTemp = model.lstPassedTransfer;
    model.lstPassedTransferDirectionTemp = model.lstPassedTransferDirection;
    model.staAnswerTemp = model.staAnswer;
}

void MazeDashModelTool::ResetModel() {
    MazeDashModel& model = MazeDashModel::inst();
    // Copied rather than moved, so one backup can be restored more than once. It must have been
    // made since the last Dispose, which empties it.
    model.lstPlayerModel = model.lstPlayerModelTemp;
    model.lstItem = model.lstItemTemp;
    model.needFillCount = model.needFillCountTemp;
    model.lstPassedTransfer = model.lstPassedTransferTemp;
    model.lstPassedTransferDirection = model.lstPassedTransferDirectionTemp;
    model.staAnswer = model.staAnswerTemp;
}

} // namespace mirvel::mazedash
