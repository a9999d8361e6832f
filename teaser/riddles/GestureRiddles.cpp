// Riddles of rubbing, swiping, holding, turning and stretching.

#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/riddles/kit/StandInTip.h"
#include "teaser/scripts/gesture/LevelScript_11.h"
#include "teaser/scripts/gesture/LevelScript_35.h"
#include "teaser/scripts/gesture/LevelScript_42.h"
#include "teaser/scripts/gesture/LevelScript_52.h"
#include "teaser/scripts/gesture/LevelScript_54.h"
#include "teaser/scripts/gesture/LevelScript_58.h"
#include "teaser/scripts/gesture/LevelScript_74.h"
#include "teaser/scripts/gesture/LevelScript_78.h"

namespace mirvel::teaser::riddles {

void MistyWindow(Set& set) {
    set.Backdrop("room");
    set.Add("props/window", {0, 0.5}, 1.25);
    set.Add("animals/pony", {0, 0.35}, 1.4);
    // The fog lies over both the window and the pony. It is pickable and not draggable, so that it
    // stays in place while it is rubbed.
    set.Rule<LevelScript_52>()._objectCanCleanUp = set.Add("props/fog", {0, 0.59}, 1.23).Pickable();
    set.Add("animals/cat", {1.4, -2.4}).Wrong();
    set.Add("props/plant", {-1.7, -2.2}).Wrong();
}

void Match(Set& set) {
    set.Backdrop("stage");
    set.Add("props/candle", {0, -0.5}, 1.3);
    set.Add("props/matchbox", {-1.2, -2.7}, 0.9);
    const Prop match = set.Add("props/match", {1.2, -2.7}).Turned(15).Draggable();
    set.Rule<LevelScript_42>()._objectDone = match;
    // Nothing has to vanish, so the first list is empty. The second flame hangs on the match and
    // so goes wherever the match has been dragged, while the first belongs to the candle and stays
    // there.
    set.WhenSolved({}, {set.Add("props/glow", {0, 1.1}, 1.6), set.Add("props/flame", {0, 1.15}),
                        set.Add("props/flame", {1.82, -2.35}, 0.6).In(match)});
}

void Hens(Set& set) {
    set.Backdrop("field");
    auto& rule = set.Rule<LevelScript_11>();
    for (const Vec2 at : {Vec2(-1.3, 0.7), Vec2(1.3, 0.7), Vec2(-1.3, -2.3), Vec2(1.3, -2.3)}) {
        set.Add("props/nest", at - Vec2(0, 0.75), 1.2);
        const Prop hen = set.Add("animals/hen", at, 1.1).Draggable();
        // Hens on the right are mirrored, so that the two columns face opposite ways. The nest
        // stays behind when its hen is dragged, as it is a prop of its own.
        rule._chickens.push_back(at.x > 0 ? hen.Flipped() : hen);
    }
    rule._chick = set.Add("animals/chick", {0, 0}).Right();
}

void Blush(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/flower", {-1.8, -2.1}).Wrong();
    set.Add("props/carrot", {1.7, -2.6}).Turned(-60).Wrong();
    const Prop shy = set.Add("animals/bunny", {0, -1}, 1.9).Pickable();
    // The same bunny at the same place and size, with only the tint changed, so that the swap
    // looks like a blush and not like another animal. Moving one means moving both.
    const Prop rosy = set.Add("animals/bunny", {0, -1}, 1.9);
    rosy.sprite().color = Color::Rgb(0xFF9FAE);
    set.Rule<LevelScript_58>()._objectDone = shy;
    set.WhenSolved({shy}, {rosy});
}

void Signpost(Set& set) {
    set.Backdrop("meadow");
    set.Add("props/house", {-1.7, -0.75}, 0.8);
    set.Add("props/post", {0.5, -0.7});
    // Post and arrow are separate props, so that the script can act on the arrow while the post
    // stands still.
    set.Rule<LevelScript_78>()._objectDone = set.Add("props/arrow", {0.5, 0.1}).Pickable();
    set.Add("animals/turtle", {0.4, -2.75});
}

void Lamp(Set& set) {
    set.Backdrop("parlour");
    set.Add("props/stool", {0, -1.9}, 1.5);
    set.Add("props/vase", {1.9, -1.4}, 0.75).Wrong();
    set.Add("props/book", {-1.8, -2.4}, 0.75).Wrong();
    auto& rule = set.Rule<LevelScript_54>();
    // Although it goes into _objectCanDrag, the lamp is only pickable: the drag of its own that
    // Draggable gives is not asked for. The star waits hidden until the rule has a use for it.
    rule._objectCanDrag = set.Add("props/lamp", {-0.05, -0.38}).Pickable();
    rule._objectDone = set.Add("props/star", {-1.3, 1.1}, 1.2).Turned(12).Pickable().Hidden();
}

void PaperBoat(Set& set) {
    set.Backdrop("shore");
    const Prop waiting = set.Add("animals/pony", {-1.7, -0.6}, 0.9);
    // The boarded pony is not a child of the boat but is placed by hand, 0.85 to the right of its
    // centre and 0.5 above. If the boat moves, this has to move too.
    const Prop aboard = set.Add("animals/pony", {1.65, -0.85}, 0.85);
    const Prop boat = set.Add("props/boat", {0.8, -1.35});
    boat.answer()._canScale = true;
    set.Rule<LevelScript_35>()._Boat = boat;
    set.WhenSolved({waiting}, {aboard});
    StandInTip::Add(set, StandIn::Wheel);
}

void LonelyFish(Set& set) {
    set.Backdrop("sea");
    auto& rule = set.Rule<LevelScript_74>();
    rule._objectDone = set.Add("animals/fish", {0, -0.4}, 1.2).Pickable();
    // The button starts hidden, and the rule is handed it along with the fish.
    rule._buttonShow = set.Button("Btn_Copy", "copy", {0, 1.1}).Hidden();
}

} // namespace mirvel::teaser::riddles
