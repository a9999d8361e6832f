#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace mirvel::teaser {

class Set;

// The shipped levels, from gentle to devious. The texts of the n-th are record n of "InfoQuestion".
struct Riddles {
    static int count();
    // One for each riddle, named after it, and then the closing card.
    static std::vector<Template::Ref> Templates();
};

// Their builders, by the file that holds them.
namespace riddles {

using Builder = void(Set&);

// TappingRiddles.cpp
Builder Heaviest, Hatching, Ghost, SlowToFast, Shells, Knock, Wheels, Balloons, RunningLight;
// PadRiddles.cpp
Builder Legs, StoppedClock, WindowCode, TippedBlocks, Pegs, Scrambled;
// DraggingRiddles.cpp
Builder Snowman, HiddenCat, Owl, Slimes, Kite, Waffle, Parking, PiggyBank, Mole, IcyRoad;
// GestureRiddles.cpp
Builder MistyWindow, Match, Hens, Blush, Signpost, Lamp, PaperBoat, LonelyFish;
// PhoneRiddles.cpp
Builder AppleTree, WateringCan, Globe, Vase, Wire, Race, Noughts, LostBall;
// WalkingRiddles.cpp
Builder Gaps, Hedge, River;
// QuestionRiddles.cpp
Builder Letters, Butterfly, MovingDay;

} // namespace riddles

} // namespace mirvel::teaser
