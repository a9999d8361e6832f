// Riddles in which the question's own text takes part.

#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/scripts/question/LevelScript_14.h"
#include "teaser/scripts/question/LevelScript_28.h"
#include "teaser/scripts/question/LevelScript_37.h"

namespace mirvel::teaser::riddles {

void Letters(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/mailbox", {-0.9, -0.5}, 1.3).Wrong();
    set.Add("props/book", {1.4, -1.3}).Turned(-8).Wrong();
    set.Add("props/envelope", {0.4, -2.8}, 0.9).Turned(10).Wrong();
    // All three props are wrong and the rule is given none of them: the answer lies in the
    // question's text.
    set.Rule<LevelScript_14>();
}

void Butterfly(Set& set) {
    set.Backdrop("meadow");
    for (const Vec2 at : {Vec2(-1.7, -2.3), Vec2(0, -2.5), Vec2(1.7, -2.2)})
        set.Add("props/flower", at).Wrong();
    // Tapping the butterfly counts as wrong like tapping a flower, although the rule holds it; it
    // serves the riddle in another way.
    set.Rule<LevelScript_28>()._butterfly = set.Add("animals/butterfly", {0.1, 0.9}, 1.3).Turned(-12).Wrong();
}

void MovingDay(Set& set) {
    set.Backdrop("room");
    auto& rule = set.Rule<LevelScript_37>();
    rule._theBox = set.Add("props/box", {0, -2.6}, 1.1);
    // The things to pack are gathered under one spot, which is all that the rule is told of them,
    // so another one joins by being put there too. The box is kept apart and cannot be dragged.
    rule._listAnswer = set.Spot("Things");
    set.Add("props/plant", {-1.8, -1.2}).Draggable().In(rule._listAnswer);
    set.Add("props/clock", {0, -1.05}, 0.7).Draggable().In(rule._listAnswer);
    set.Add("props/book", {1.8, -1.25}, 0.8).Draggable().In(rule._listAnswer);
}

} // namespace mirvel::teaser::riddles
