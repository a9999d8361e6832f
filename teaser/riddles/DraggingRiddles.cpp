// Riddles in which something has to be moved.

#include "teaser/components/tapping/WhackAMole.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/scripts/drag/LevelScript_16.h"
#include "teaser/scripts/drag/LevelScript_17.h"
#include "teaser/scripts/drag/LevelScript_23.h"
#include "teaser/scripts/drag/LevelScript_24.h"
#include "teaser/scripts/drag/LevelScript_3.h"
#include "teaser/scripts/drag/LevelScript_33.h"
#include "teaser/scripts/drag/LevelScript_44.h"
#include "teaser/scripts/drag/LevelScript_5.h"
#include "teaser/scripts/drag/LevelScript_8.h"

namespace mirvel::teaser::riddles {

// The book and the envelope handle just like the cone, but the rule is given only the cone and the
// spot for the nose, so the two are there to mislead.
void Snowman(Set& set) {
    set.Backdrop("snow");
    set.Add("animals/snowman", {-0.7, 0.2}, 1.2);
    set.Add("animals/bunny", {1.7, -0.9}).Flipped();
    set.Add("props/book", {-1.6, -2.8}, 0.6).Turned(15).Draggable().Returning();
    set.Add("props/envelope", {1.6, -2.8}, 0.65).Turned(-10).Draggable().Returning();
    auto& rule = set.Rule<LevelScript_17>();
    rule._objectRight = set.Add("props/cone", {0, -2.8}, 0.6).Turned(-90).Draggable().Returning();
    rule._target = set.Spot("Nose", {-0.45, 0.76});
}

// The cat and the armchair nearly coincide, (-0.9, -1.3) against (-1, -1.15), and only the
// armchair can be dragged, so moving it is what parts them.
void HiddenCat(Set& set) {
    set.Backdrop("room");
    set.Add("props/window", {0.9, 1.3}, 0.65);
    set.Add("props/plant", {1.8, -1.3}).Wrong();
    set.Add("props/box", {1.2, -2.8}, 0.85).Wrong();
    auto& rule = set.Rule<LevelScript_44>();
    rule._objectDone = set.Add("animals/cat", {-0.9, -1.3}, 0.95).Wrong();
    rule._objectBlind = set.Add("props/armchair", {-1, -1.15}, 1.1).Draggable();
}

void Owl(Set& set) {
    constexpr float HILLTOP = -1.7f;
    const Prop day = set.Backdrop("clear_sky");
    const Prop night = set.Backdrop("night");
    auto& rule = set.Rule<LevelScript_8>();
    // The Sky spot lies HORIZON below the hilltop, so that a height of HORIZON within the spot is
    // -1.7 in the scene. A hill of another height needs only another HILLTOP.
    const Prop sun =
        set.Add("props/sun", {1.5, 1.5}).Draggable().In(set.Spot("Sky", {0, HILLTOP - LevelScript_8::HORIZON}));
    sun.answer()._limitDrag = false;
    rule._theSun = sun;
    set.Add("backdrops/hill", {0, -2.5});
    set.Add("props/branch", {-0.92, -0.75});
    rule._owl = set.Add("animals/owl_asleep", {-1.1, 0.55}, 1.3).Wrong();
    rule._spriteWake = Set::Art("animals/owl_awake", 1.3);
    // The first list gives way to the second once the riddle is solved. The sleeping owl is in
    // neither, as the rule has its own sprite for the waking one.
    set.WhenSolved({day, sun, set.Add("props/snore", {0.15, 1.8}, 0.8)}, {night, set.Add("props/moon", {1.5, 1.5})});
}

void Slimes(Set& set) {
    set.Backdrop("cloth");
    // The spot is made once, handed to the rule and kept as the parent for the loop, so the rule
    // reaches the slimes through it. Another slime needs only another position in the list.
    const ObjectRef slimes = set.Rule<LevelScript_3>()._listobject = set.Spot("Blobs");
    for (const Vec2 at : {Vec2(-1.5, 1.5), Vec2(1.4, 1.3), Vec2(0, -0.5), Vec2(-1.4, -2.3), Vec2(1.5, -2.5)})
        set.Add("animals/slime", at, 1.15).Draggable().Wrong().In(slimes);
}

void Kite(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/fan", {1.6, -0.85}, 1.15);
    set.Add("props/apple", {0, -2.8}, 0.7).Draggable().Returning();
    set.Add("animals/turtle", {1.5, -2.9}, 0.75).Flipped().Draggable().Returning();
    auto& rule = set.Rule<LevelScript_16>();
    rule._objectRight = set.Add("props/kite", {-1.5, -2.4}).Turned(35).Draggable().Returning();
    // The target is not the fan at (1.6, -0.85) but a spot to its upper left, where a kite would
    // catch the air.
    rule._target = set.Spot("Draught", {0.9, -0.2});
}

void Waffle(Set& set) {
    set.Backdrop("cloth");
    set.Add("props/plate", {0, -0.9}, 1.25);
    set.Add("props/apple", {1.6, 1.7}, 0.8).Wrong();
    set.Add("props/egg", {-1.6, 1.7}, 0.8).Wrong();
    // The waffle starts on the centre of the plate and is the only prop here that can be dragged;
    // the plate itself is plain scenery.
    set.Rule<LevelScript_5>()._square = set.Add("props/waffle", {0, -0.9}, 1.15).Draggable();
}

void Parking(Set& set) {
    set.Backdrop("yard");
    set.Add("props/parking", {1.9, 1.2});
    auto& rule = set.Rule<LevelScript_24>();
    rule._target = set.Add("props/bay", {0.9, -0.7}, 1.1);
    // The animals start in the bay, about 0.49, 0.71 and 0.54 from its centre, while the car
    // starts 2.83 away. The rule gets them apart from the car, as they have to be told from the
    // right answer.
    rule._listAnswer = {set.Add("animals/turtle", {0.55, -0.35}, 0.6).Draggable(),
                        set.Add("animals/chick", {1.6, -0.6}, 0.7).Draggable(),
                        set.Add("animals/snail", {0.7, -1.2}, 0.5).Draggable()};
    rule._objectRight = set.Add("props/car", {-1.2, -2.6}).Draggable();
}

void PiggyBank(Set& set) {
    set.Backdrop("room");
    set.Add("props/window", {-0.9, 1.2}, 0.75);
    set.Add("props/clock", {1.5, -1.25}, 0.65);
    auto& rule = set.Rule<LevelScript_23>();
    const Prop piggy = set.Add("animals/piggy", {-0.4, -2.1}).Right();
    // The piggy is marked as right, yet with its collider off it cannot be hit from the start. The
    // rule holds it and its broken look for later.
    piggy.collider().SetEnabled(false);
    rule._piggy = piggy;
    rule._piggyBroken = Set::Art("animals/piggy_broken");
    // The coins are plain things to drag: the rule is handed none of the three.
    set.Add("props/coin", {1.7, -2.9}, 0.85).Draggable();
    set.Add("props/coin", {-2, -3}, 0.85).Draggable();
    // The third passes for the sun.
    set.Add("props/glow", {-0.55, 1.5}, 0.75);
    set.Add("props/coin", {-0.55, 1.5}, 0.85).Draggable();
}

void Mole(Set& set) {
    set.Backdrop("field");
    auto& rule = set.Rule<WhackAMole>();
    // The orders make a stack at each place: hole 1, mole 2, mound 3, hammer 4. So the mole shows
    // in front of the hole but behind the mound. The hole sits 0.42 above its mound, for example
    // at (-1.5, -0.28) for the mound at (-1.5, -0.7).
    for (const Vec2 at : {Vec2(-1.5, -0.7), Vec2(0, -2.8), Vec2(1.5, -0.7), Vec2(-1.65, -2.6), Vec2(1.65, -2.6)}) {
        set.Add("props/hole", at + Vec2(0, 0.42), 0.95).AtOrder(1);
        // It is the mound that goes into _arrHole; the hole behind it is only drawn.
        rule._arrHole.push_back(set.Add("props/mound", at, 0.95).AtOrder(3).Pickable());
    }
    rule._hammer = set.Add("props/hammer", {0, 1.3}, 0.9).Turned(20).AtOrder(4).Pickable();
    // It is added at (0, 0), which is none of the five places.
    rule._mole = set.Add("animals/mole", {0, 0}, 0.85).AtOrder(2).Draggable();
}

void IcyRoad(Set& set) {
    set.Backdrop("road");
    set.Add("props/house", {1.6, -0.75}, 0.85);
    auto& rule = set.Rule<LevelScript_33>();
    // Its rays reach past the clouds, to show where it hides.
    set.Add("props/sun_rays", {-0.6, 1.45}, 0.9);
    // The sun itself cannot be dragged, only the clouds can. Their centres lie about 0.30, 0.56
    // and 0.63 from its own, so they have to be moved to clear it. The ice lies at 0.2 across,
    // between the car at -1.75 and the house at 1.6.
    rule._theSun = set.Add("props/sun", {-0.6, 1.45}, 0.9);
    rule._ice = set.Add("props/ice", {0.2, -1.8});
    rule._Car = set.Add("props/car", {-1.75, -2.05}, 0.7).Pickable();
    rule._arrCloud = {set.Add("props/cloud", {-0.65, 1.75}).Draggable(),
                      set.Add("props/cloud", {-1.1, 1.2}).Draggable(),
                      set.Add("props/cloud", {-0.05, 1.15}).Flipped().Draggable()};
}

} // namespace mirvel::teaser::riddles
