// Riddles that are answered by tapping the right thing, often enough or at the right time.

#include "teaser/components/tapping/Cigarette.h"
#include "teaser/components/tapping/CountNumber.h"
#include "teaser/components/tapping/FindObjects.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/scripts/tap/LevelScript_2.h"
#include "teaser/scripts/tap/LevelScript_53.h"
#include "teaser/scripts/tap/LevelScript_59.h"
#include "teaser/scripts/tap/LevelScript_75.h"

namespace mirvel::teaser::riddles {

// The rule on the root gets the group that holds all four props, while each prop carries its own
// verdict. Only the whale is right, though its scale of 0.7 is the smallest of the four.
void Heaviest(Set& set) {
    set.Backdrop("paper");
    const ObjectRef things = set.Rule<RandomAnswers>()._listAnswer = set.Spot("Things");
    set.Add("props/feather", {-1.2, 1}, 1.3).Wrong().In(things);
    set.Add("props/apple", {1.2, 1}, 1.6).Wrong().In(things);
    set.Add("animals/whale", {-1.2, -2}, 0.7).Right().In(things);
    set.Add("props/balloon", {1.2, -2}, 1.4).Wrong().In(things);
}

void Hatching(Set& set) {
    set.Backdrop("field");
    auto& rule = set.Rule<LevelScript_2>();
    rule._listobject = set.Spot("Eggs");
    for (const float y : {0.9f, -0.7f, -2.3f}) {
        for (const float x : {-1.6f, 0.0f, 1.6f}) {
            set.Add("props/egg", {x, y}).Wrong().In(rule._listobject);
            // Add hands out rising orders, which would put each later egg in front of the nests
            // before it. Everything else here stays far below 100, so the nests are drawn in front
            // of the eggs.
            set.Add("props/nest", {x, y - 0.5f}).AtOrder(100);
        }
    }
    rule._objectRight = set.Add("props/egg_cracked", {0, 0}).Right();
    // As a child of the cracked egg, the chick keeps its place 0.1 above it, wherever the egg is
    // by then.
    set.WhenSolved({}, {set.Add("animals/chick", {0, 0.1}, 1.3).In(rule._objectRight)});
}

// The moon, the house and the chick get no collider, so only the ghost can be picked. The rule
// sits on the ghost's own object, not on the root where Rule would put it.
void Ghost(Set& set) {
    set.Backdrop("night");
    set.Add("props/moon", {1.7, 1.7});
    set.Add("props/house", {-1.1, -1.7}, 1.3);
    set.Add("animals/chick", {0.9, -2.7}, 0.8);
    set.Add("animals/ghost", {0.7, 0}, 1.3).Pickable().object().Add<Cigarette>();
}

void SlowToFast(Set& set) {
    set.Backdrop("paper");
    auto& rule = set.Rule<CountNumber>();
    rule._isClickInTheOrder = true;
    rule._listAnswer = set.Spot("Racers");
    const auto racer = [&](const char* art, Vec2 at) { return set.Add(art, at).Pickable().In(rule._listAnswer); };
    // The rocket is built once and kept, because the list below names it twice and a second call
    // would add another sprite, rocket2.
    const Prop rocket = racer("props/rocket", {0, -0.5});
    // One more than the taps that win.
    rule._arrObjectDone = {racer("animals/snail", {-1.4, 1.4}),
                           racer("animals/hen", {1.4, 1.4}),
                           racer("animals/pony", {-1.4, -2.4}),
                           racer("props/car", {1.4, -2.4}),
                           rocket,
                           rocket};
}

void Shells(Set& set) {
    set.Backdrop("field");
    auto& rule = set.Rule<FindObjects>();
    // Builds a prop to be found and enters it in the rule's list. Its tick is a child, so it moves
    // with the prop, and it is added later, so it is drawn in front. Unlike the five decoys, these
    // props are not marked Wrong.
    const auto wanted = [&](const char* art, Vec2 at, float scale) {
        const Prop found = set.Add(art, at, scale).Pickable();
        set.Add("controls/tick", at + Vec2(0.45, 0.45)).Hidden().In(found);
        rule._arrObject.push_back(found);
    };
    set.Add("animals/cat", {-1.6, 0.9}).Wrong();
    wanted("props/peanut", {0, 0.6}, 0.8);
    set.Add("animals/butterfly", {1.6, 1.3}, 0.8).Wrong();
    wanted("animals/snail", {-1.6, -0.9}, 0.9);
    set.Add("props/apple", {0, -0.9}, 0.8).Wrong();
    wanted("props/egg", {1.6, -0.7}, 0.9);
    set.Add("props/carrot", {-1.7, -2.6}).Turned(-30).Wrong();
    wanted("animals/turtle", {0, -2.6}, 1);
    set.Add("animals/bunny", {1.7, -2.5}, 0.9).Flipped().Wrong();
}

void Knock(Set& set) {
    set.Backdrop("parlour");
    const Prop door = set.Add("props/door", {0, 0.1}, 1.1).Pickable();
    set.Rule<LevelScript_59>()._objectDone = door;
    set.Add("props/plant", {1.85, -1.3});
    set.Add("props/envelope", {-0.7, -2.6}, 0.7).Turned(12);
    set.WhenSolved({door}, {set.Add("props/door_open", {0, 0.1}, 1.1)});
}

void Wheels(Set& set) {
    set.Backdrop("paper");
    auto& rule = set.Rule<CountNumber>();
    rule._listAnswer = set.Spot("Vehicles");
    rule._maxCount = 16;
    rule._arrObjectDone = {set.Add("props/car", {-1.2, 1.3}, 1.1).Pickable().In(rule._listAnswer),
                           set.Add("props/bicycle", {1.2, 1.3}, 1.1).Pickable().In(rule._listAnswer)};
    // These run alongside _arrObjectDone, 4 for the car and 2 for the bicycle, so a change to the
    // order of one list needs the same change in the other.
    rule._arrValueObjectDone = {4, 2};
    set.Add("props/boat", {-1.2, -0.9}, 1.5).Pickable().In(rule._listAnswer);
    set.Add("props/rocket", {1.2, -0.9}).Pickable().In(rule._listAnswer);
    rule.Btn_Ok = set.Button("Btn_Ok", "ok", {0, -2.8});
}

void Balloons(Set& set) {
    set.Backdrop("meadow");
    auto& rule = set.Rule<LevelScript_53>();
    rule._image_One = set.Add("props/balloon_white", {-1, -0.3}, 1.25).Named("first").Pickable();
    rule._image_Two = set.Add("props/balloon_white", {1.4, 0.1}, 1.25).Named("second").Pickable();
    rule._numOne = 3;
    rule._numTwo = 6;
    set.Add("animals/monkey", {0.2, -2.4});
}

void RunningLight(Set& set) {
    set.Backdrop("stage");
    auto& rule = set.Rule<LevelScript_75>();
    // Added before the bulbs, so that the glow is drawn behind them.
    rule._bulbDone = set.Add("props/glow", {0, 0}, 1.3);
    // From left to right, with the red bulb at index 2. The bulbs have no colliders here, unlike
    // the start button.
    rule._arrBulb = {set.Add("props/bulb", {-1.8, 0}), set.Add("props/bulb", {-0.6, 0.7}),
                     set.Add("props/bulb_red", {0.6, 0.7}), set.Add("props/bulb", {1.8, 0})};
    rule._buttonStart = set.Button("Btn_Start", "power", {0, -2.6});
}

} // namespace mirvel::teaser::riddles
