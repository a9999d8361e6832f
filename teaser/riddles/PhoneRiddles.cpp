// Riddles that want the phone shaken or turned, or more than one finger.

#include "teaser/components/boards/Tictactoe.h"
#include "teaser/components/tapping/WireConnection.h"
#include "teaser/look/Parts.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/riddles/kit/StandInTip.h"
#include "teaser/scripts/gesture/LevelScript_19.h"
#include "teaser/scripts/motion/LevelScript_31.h"
#include "teaser/scripts/motion/LevelScript_39.h"
#include "teaser/scripts/motion/LevelScript_49.h"
#include "teaser/scripts/motion/LevelScript_57.h"
#include "teaser/scripts/motion/LevelScript_68.h"

namespace mirvel::teaser::riddles {

void AppleTree(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/tree", {0.6, 0.1}, 1.05);
    set.Add("animals/pony", {-1.6, -1.9}, 0.9);
    const ObjectRef hanging = set.Spot("Hanging");
    const ObjectRef fallen = set.Spot("Fallen");
    for (const Vec2 at : {Vec2(-0.4, 0.7), Vec2(0.6, 1.4), Vec2(1.5, 0.5)}) {
        set.Add("props/apple", at, 0.5).Wrong().In(hanging);
        // Each hanging apple has a fallen twin straight below it, turned by its place: -0.4, 0.6
        // and 1.5 give -12, 18 and 45 degrees. The two groups are swapped as wholes, so no apple
        // is handled singly.
        set.Add("props/apple", {at.x, -2.4}, 0.5).Turned(at.x * 30).In(fallen);
    }
    // The detector is a component of its own, and the script that waits for a shake needs it in
    // the level.
    set.Rule<ShakeControl>();
    set.Rule<LevelScript_31>();
    set.WhenSolved({hanging}, {fallen});
    StandInTip::Add(set, StandIn::Shake);
}

void WateringCan(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/stool", {1.15, -1.1}, 1.6);
    // The can and the flower exist in two states each. At the win the upright can gives way to one
    // tipped by 40 degrees with drops beneath it, and the fresh flower appears exactly where the
    // wilted one stood. The pot and the stool are in neither list and stay.
    set.WhenSolved({set.Add("props/can", {1, 0.62}, 1.2), set.Add("props/flower_wilted", {-1.1, -1.2}, 1.1)},
                   {set.Add("props/can", {0.8, 0.95}, 1.2).Turned(40), set.Add("props/drops", {-0.6, 0}),
                    set.Add("props/flower", {-1.1, -1.2}, 1.1)});
    set.Add("props/pot", {-1.1, -2.3}, 1.2);
    set.Rule<LevelScript_49>();
    StandInTip::Add(set, StandIn::Turn);
}

void Globe(Set& set) {
    set.Backdrop("room");
    set.Add("props/globe", {0, -0.3}, 1.2);
    set.Rule<ShakeControl>();
    // Only the stars are handed over, hidden; the globe is scenery that stays as it is.
    set.Rule<LevelScript_68>()._listStars = set.Add("props/globe_stars", {0, 0.7}, 1.1).Hidden();
    StandInTip::Add(set, StandIn::Shake);
}

void Vase(Set& set) {
    set.Backdrop("parlour");
    set.Add("props/window", {-1, 1.3}, 0.65);
    set.Add("props/vase", {1.6, -1.1}, 1.1).Wrong();
    auto& rule = set.Rule<LevelScript_39>();
    rule._lock = set.Add("props/chest", {-0.9, -1.7}, 1.1);
    // The key can be dragged but starts hidden, so nothing on screen shows at first what opens the
    // chest.
    rule._key = set.Add("props/key", {1.6, 0.9}, 0.8).Turned(100).Draggable().Hidden();
    // The winnings are laid out around the chest's -0.9: the star straight above it and a coin 1
    // to either side. The used key goes, while the chest stays.
    set.WhenSolved({rule._key}, {set.Add("props/star", {-0.9, -0.3}), set.Add("props/coin", {-1.9, -0.5}, 0.7),
                                 set.Add("props/coin", {0.1, -0.5}, 0.7)});
    StandInTip::Add(set, StandIn::Turn);
}

void Wire(Set& set) {
    set.Backdrop("stage");
    // The bulb stays as it is at the win and only gains a glow, so the first list is empty.
    set.WhenSolved({}, {set.Add("props/glow", {0, 1.65}, 1.3)});
    set.Add("props/bulb", {0, 1.5});
    set.Add("props/circuit", {0, -0.75});
    auto& rule = set.Rule<WireConnection>();
    // The two ends are 2.1 apart at the same height. They are plain props without picking of their
    // own, and the rule is given both.
    rule._firstWire = set.Add("props/terminal", {-1.05, -2.33});
    rule._secondWire = set.Add("props/terminal", {1.05, -2.33});
    StandInTip::Add(set, StandIn::Pins);
}

void Race(Set& set) {
    set.Backdrop("track");
    auto& rule = set.Rule<LevelScript_19>();
    // Their head start brings both to the line a second after the start, before the 17 hops that the bunny needs
    // at any pace a thumb can keep: only holding them back wins.
    rule._Pony = set.Add("animals/pony", {0, 1.6}, 0.8);
    // The bunny starts at -1.8, so the pony is 1.8 ahead of it and the monkey 2.3. Moving any of
    // the three changes the timing described above.
    rule._Monkey = set.Add("animals/monkey", {0.5, 0.2}, 0.8);
    rule._Bunny = set.Add("animals/bunny", {-1.8, -1.2}, 0.8);
    widgets::Button& go =
        Parts::AddTextButton(set.widgets(), "Go", "", "yellow", {.position = {0, -274}, .size = {320, 88}});
    go.onClick.Add({&rule, &LevelScript_19::ClickButton});
    // The rule gets the button's label as well as its clicks, so it is able to change the wording
    // during the race.
    rule._txtShowButton = &Parts::LabelOf(go);
    StandInTip::Add(set, StandIn::Pins);
}

void Noughts(Set& set) {
    constexpr std::string_view START =
        "XX."
        "..O"
        "XO.";
    constexpr Vec2 MIDDLE{0, -0.15};
    constexpr float PITCH = 1.4f;
    set.Backdrop("paper");
    set.Add("props/grid", MIDDLE);
    const ObjectRef board = set.Spot("Board", MIDDLE);
    for (int cell = 0; cell < std::ssize(START); ++cell) {
        // The string is read from the top row down while heights grow upward, hence 1 minus the
        // row. Cell 5 is column 2 of row 1, which gives (1, 0) steps from the middle, or (1.4,
        // -0.15).
        const Vec2 at = MIDDLE + Vec2(cell % 3 - 1, 1 - cell / 3) * PITCH;
        const Prop mark = set.Add(START[cell] == 'O' ? "props/mark_o" : "props/mark_x", at).In(board);
        // An empty cell gets a mark too, with its sprite switched off. That keeps nine children in
        // the order of the cells, so that child(n) is cell n.
        mark.Named("cell" + std::to_string(cell)).sprite().SetEnabled(START[cell] != '.');
    }
    board->Add<LineRenderer>().sortingLayer = 1;
    auto& rule = board->Add<Tictactoe>();
    rule._spO = Set::Art("props/mark_o");
    rule._spX = Set::Art("props/mark_x");
    // These are the four cells that START leaves empty. A change to START has to be repeated here.
    rule.GroupSameTimeClick = {&board->child(3), &board->child(4), &board->child(2), &board->child(8)};
    StandInTip::Add(set, StandIn::Pins);
}

void LostBall(Set& set) {
    set.Backdrop("road");
    set.Add("animals/cat", {-1.7, -0.7}, 0.8);
    set.Add("props/tree", {1.2, 0.35}, 0.7);
    auto& rule = set.Rule<LevelScript_57>();
    // The ball is hidden and straight behind the car, both at 1.2 across.
    rule._objectDone = set.Add("props/ball", {1.2, -2.05}, 0.7).Hidden();
    rule._objectCanDrag = set.Add("props/car", {1.2, -1.9}, 1.15).Flipped().Returning();
    // This has the ball's own height, -2.05, and lies 3.2 to its left, so the way between them is
    // level.
    rule._posTarget = {-2, -2.05};
    StandInTip::Add(set, StandIn::Turn);
}

} // namespace mirvel::teaser::riddles
