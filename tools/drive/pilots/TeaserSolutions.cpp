/*
 * Plays known answers to riddles, looked up by the name of the level's object. The fixed ones are
 * command strings in one map, put together by helpers that only return text; Play expands them and
 * hands them to the script runner. Two riddles are played by code instead, which looks at the
 * scene between its moves. Nothing here checks that the riddle was won, so the caller has to wait
 * for that.
 */
#include "tools/drive/pilots/TeaserSolutions.h"

#include "engine/core/Format.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// Script commands, in which "@" stands for the level's objects.
void Play(Player& player, const std::string& commands) {
    // For example, "tap @whale" runs as "tap GameControllers/whale".
    RunCommands(player, ReplaceAll(commands, "@", "GameControllers/"));
}

// Each copy ends in "; ", so another command can follow directly: Times(2, "tap @Plus") + "tap
// @Ok" gives "tap @Plus; tap @Plus; tap @Ok". A count of 0 or less gives an empty string.
std::string Times(int count, const std::string& commands) {
    std::string repeated;
    while (count-- > 0)
        repeated += commands + "; ";
    return repeated;
}

// Back and forth from the middle of an object, a frame each way.
std::string Rub(const std::string& object, const std::string& to, int strokes) {
    // A stroke is two moves, so 35 strokes make 70 moves between one press and one release, ending
    // back on the object.
    return "press " + object + "; " + Times(strokes, "move " + to + "; move " + object) + "release; ";
}

// Hold("Jump", 0.3f) gives "press @Btn_Jump; wait 0.3; release; ", so holds can be joined with +.
std::string Hold(const std::string& button, float seconds) {
    return fmt::format("press @Btn_{}; wait {}; release; ", button, seconds);
}

// A key must equal the level object's name exactly. Bare pairs such as 420,560 are positions, so
// they have to follow any change of the level's layout. The waits and the order belong to the
// answer: Knock, for one, pauses 0.2 s after each of its four taps.
const std::map<std::string, std::string> SCRIPTED = {
    {"Heaviest", "tap @whale"},
    {"Hatching", "tap @egg_cracked"},
    {"Legs", Times(11, "tap @Plus") + "tap @Ok"},
    {"Snowman", "drag @cone @Nose"},
    {"Ghost", Times(5, "tap @ghost")},
    {"HiddenCat", "drag @armchair 420,560; tap @cat"},
    {"StoppedClock", "tap @Choice2"},
    {"Owl", "drag @sun 490,840"},
    {"MistyWindow", Rub("@fog", "340,480", 80)},
    {"SlowToFast", "tap @snail; tap @hen; tap @pony; tap @car; tap @rocket"},
    {"Shells", "tap @peanut; tap @snail; tap @egg; tap @turtle"},
    {"Match", "drag @match @matchbox"},
    {"Letters", "tap GamePlay/Question"},
    {"Kite", "drag @kite @Draught"},
    {"Knock", Times(4, "tap @door; wait 0.2")},
    {"WindowCode", "tap 556,814; tap 202,814; tap 320,922; wait 0.2; tap @Ok"},
    {"Blush", "press @bunny; wait 4.6; release"},
    {"Parking", "drag @snail 100,560; drag @chick 100,660; drag @turtle 200,460; drag @car @bay"},
    {"AppleTree", "key S"},
    {"Waffle", "drag @waffle 620,660"},
    {"Signpost", "drag 470,557 380,450 240,557"},
    {"TippedBlocks", "tap @Field; type zoo; key Return"},
    {"PiggyBank", "drag @coin 275,704; drag @coin2 275,704; drag @coin3 275,704; tap @piggy"},
    {"Gaps", Hold("Next", 1) + Hold("Jump", 0.3f) + Hold("Next", 1.5f) + Hold("Jump", 0.3f) + Hold("Next", 1.5f)},
    {"Mole", "wait 0.5; drag @mole @hammer"}, // Once it has come up out of its mound.
    {"WateringCan", "key Digit3"},
    {"Lamp", Rub("@lamp", "340,610", 35) + "tap @star"},
    {"Wheels", Times(4, "tap @car") + Times(2, "tap @bicycle") + "tap @Btn_Ok"},
    {"PaperBoat", "press @boat; " + Times(21, "wheel @boat -1") + "release"},
    {"Scrambled", "tap @Choice2"},
    {"IcyRoad", "drag @cloud3 520,380; drag @cloud2 520,440; drag @cloud 520,320; wait 1; tap @car"},
    {"Globe", "key S"},
    {"Balloons", Times(3, "tap @first") + Times(4, "tap @second") + "wait 1.1; " + Times(2, "tap @second")},
    {"Butterfly", "drag GamePlay/Question 320,660; tap @butterfly"},
    {"Pegs", Times(10, "tap @Plus") + "tap @Ok"},
    {"Vase", "key Digit2; drag @key @chest"},
    {"LonelyFish", "press @fish; wait 1.1; release; tap @Btn_Copy"},
    {"Hedge", Hold("Up", 2.3f) + Hold("Next", 1.5f) + Hold("Down", 2)},
    {"Wire", "pin @terminal; tap @terminal2"},
    {"RunningLight", "tap @Btn_Start; wait 1.1; tap @Btn_Start"},
    {"MovingDay",
     "drag @plant @box; wait 1; drag @clock @box; wait 1; drag @book @box; wait 1; drag GamePlay/Question @box"},
    {"LostBall", "press @car; key Digit3; wait 0.5; release"},
    {"River", "drag GamePlay/Question 320,680; " + Hold("Next", 4)},
    {"Noughts", "pin @cell3; tap @cell4"},
    // Pinned once they have left their marks, where a finger may still rest from an earlier try.
    {"Race", "tap @Go; wait 0.5; pin @pony; pin @monkey; " + Times(17, "tap @Go; wait 0.2")},
};

void MergeSlimes(Player& player) {
    // Steps 0 and 1 are the first two children, and the condition ensures that both exist. A drag
    // must lower the count within the half second; otherwise the throw keeps the loop from running
    // for ever.
    while (FindObject("GameControllers/Blobs")->childCount() > 1) {
        const int before = FindObject("GameControllers/Blobs")->childCount();
        Play(player, "drag @Blobs/1 @Blobs/0; wait 0.5");
        if (FindObject("GameControllers/Blobs")->childCount() == before)
            throw DriveError("the slimes do not merge");
    }
    Play(player, "tap @Blobs/0");
}

void ShakeHens(Player& player) {
    for (const char* hen : {"hen", "hen2", "hen3", "hen4"}) {
        const Vec2 nest = player.Locate(std::string("GameControllers/") + hen);
        // The stride equals the distance, so each leg is a single move: press, 70 to the right,
        // back, release.
        player.Drag({nest, nest + Vec2(70, 0), nest}, 70);
    }
    Play(player, "wait 1; tap @chick");
}

} // namespace

void PlayTeaserSolution(Player& player, const std::string& riddle) {
    if (riddle == "Slimes")
        return MergeSlimes(player);
    if (riddle == "Hens")
        return ShakeHens(player);
    // Tested first, so that an unknown riddle is reported by its name and not by the map's
    // out_of_range.
    if (!SCRIPTED.contains(riddle))
        throw DriveError("the pilot does not know the riddle {}", riddle);
    Play(player, SCRIPTED.at(riddle));
}

} // namespace mirvel::drive
