/*
 * Carries out swipes on the live model that MazeDashModel::inst() returns. Planning fills the
 * players' temporary lists and leaves the live items alone; the head then takes the planned cells
 * one at a time, and items change the board as it reaches them. Finishing a swipe compares it with
 * the stored answer. A match with no hint swipes left moves the backup forward, and that backup is
 * the board a hint starts from.
 */
#include "games/mazedash/model/MazeDashPlayTool.h"

#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"

namespace mirvel::mazedash {

using Rules = MazeDashModelTool;
using Trigger = MazeDashItemTriggerCondition;

void MazeDashPlayTool::Restart() {
    MazeDashModel::inst().Dispose();
    MazeDashModel::inst().Init();
    Rules::BackUpModel();
}

bool MazeDashPlayTool::PlanSwipe(MazeDashDirection direction) {
    MazeDashModel& model = MazeDashModel::inst();
    // The plan goes into the live players, but an item used up while planning must still be there
    // when the dash reaches it, so only this copy loses it.
    std::vector<int> items = model.lstItem;
    Rules::AchievePlayerMoveInfo(direction, model.lstPlayerModel, items);
    // ReachHead works from the player's own heading, so each player, moving or not, starts the
    // dash with the swipe's.
    for (MazeDashPlayerModel& player : model.lstPlayerModel)
        player.direction = direction;
    return std::ranges::any_of(model.lstPlayerModel, &MazeDashPlayerModel::HasPlan);
}

bool MazeDashPlayTool::ReachHead(MazeDashPlayerModel& player) {
    MazeDashModel& model = MazeDashModel::inst();
    const ItemUse underfoot = Rules::UseItemHandle(player, model.lstItem, player.head(), Trigger::THROUGH);
    if (underfoot.transferPos) {
        model.lstPassedTransfer.push_back(player.head());
        model.lstPassedTransferDirection.push_back(player.direction);
        model.lstPassedTransfer.push_back(*underfoot.transferPos);
        model.lstPassedTransferDirection.push_back(Rules::GetReverseDirection(player.direction));
        // The player leaves from here and never touches the cell beyond the entry.
        return true;
    }
    if (const NextPos next = Rules::GetNextPos(player.direction, player.head()); !next.outRange)
        Rules::UseItemHandle(player, model.lstItem, next.pos, Trigger::COLLISION);
    return false;
}

// Needs a plan, since front() of an empty vector is undefined. Cell and heading move together to
// keep the lists in step.
void MazeDashPlayTool::AdvanceHead(MazeDashPlayerModel& player) {
    player.lstPlayerBody.push_back(player.lstPlayerBodyTemp.front());
    player.lstDirection.push_back(player.lstDirectionTemp.front());
    player.lstPlayerBodyTemp.erase(player.lstPlayerBodyTemp.begin());
    player.lstDirectionTemp.erase(player.lstDirectionTemp.begin());
    --MazeDashModel::inst().needFillCount;
}

bool MazeDashPlayTool::FinishSwipe(MazeDashDirection direction, int operationCount) {
    MazeDashModel& model = MazeDashModel::inst();
    if (model.tipStepCount > 0)
        --model.tipStepCount;
    // After three matches standardOperationCount is 3. A wrong fourth swipe leaves it at 3 while
    // the caller's count goes on to 4, so the swipes after it fail here too.
    const bool hasStrayed = operationCount != model.standardOperationCount;
    if (hasStrayed || model.staAnswer.empty() || model.staAnswer.front() != direction)
        return false;
    ++model.standardOperationCount;
    ++model.guideStep;
    model.staAnswer.pop_front();
    if (model.tipStepCount == 0)
        Rules::BackUpModel();
    return true;
}

void MazeDashPlayTool::PlaySwipe(MazeDashDirection direction) {
    PlanSwipe(direction);
    for (MazeDashPlayerModel& player : MazeDashModel::inst().lstPlayerModel) {
        ReachHead(player);
        while (player.HasPlan()) {
            AdvanceHead(player);
            ReachHead(player);
        }
    }
}

bool MazeDashPlayTool::IsStuck() {
    return std::ranges::none_of(ALL_DIRECTIONS, [](MazeDashDirection direction) {
        // Fresh copies for each direction, because planning writes to both lists.
        MazeDashPlayers players = MazeDashModel::inst().lstPlayerModel;
        std::vector<int> items = MazeDashModel::inst().lstItem;
        return Rules::AchievePlayerMoveInfo(direction, players, items);
    });
}

void MazeDashPlayTool::StartHint() {
    MazeDashModel& model = MazeDashModel::inst();
    Rules::ResetModel();
    // Swipes are ignored during a hint, so it must not wait for one that the answer does not have.
    model.tipStepCount = std::min(model.configData.tipStep, static_cast<int>(model.staAnswer.size()));
}

} // namespace mirvel::mazedash
