#pragma once

#include "games/mazedash/model/MazeDashPlayerModel.h"

namespace mirvel::mazedash {

// The course of play on the live board of MazeDashModel::inst(). A swipe is planned at once and then carried out
// cell by cell, so that items react as the shown dash reaches them:
//
//   PlanSwipe -> for each player: ReachHead, (AdvanceHead, ReachHead) while it HasPlan -> FinishSwipe
class MazeDashPlayTool {
public:
    // Sets the stage up afresh and backs it up.
    static void Restart();

    // Plans against a copy of the items. True when any player will move.
    static bool PlanSwipe(MazeDashDirection direction);
    // Lets the items under and ahead of the head react. True when the next planned cell is a teleport's destination.
    static bool ReachHead(MazeDashPlayerModel& player);
    // Moves the first planned cell into the body.
    static void AdvanceHead(MazeDashPlayerModel& player);
    // Counts the swipe against a running hint, and against the stored answer while no earlier swipe has left it.
    // `operationCount` is the number of swipes before this one. True when it was the answer's next swipe.
    static bool FinishSwipe(MazeDashDirection direction, int operationCount);

    // Plans a swipe and carries it out with no time passing; FinishSwipe is left to the caller.
    static void PlaySwipe(MazeDashDirection direction);

    // True when no swipe would change anything.
    static bool IsStuck();

    // Returns to the last board that was on the answer and sets the number of swipes for the hint to play.
    static void StartHint();
};

} // namespace mirvel::mazedash
