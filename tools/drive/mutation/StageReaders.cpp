// The stage formats. Every game with a pilot is here by itself, read by its own entry object.
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "progression/model/CharModel.h"
#include "tools/drive/mutation/Reader.h"
#include "tools/drive/pilots/Pilot.h"
#include "tools/drive/player/Monkey.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

constexpr int FRAMES_TO_OPEN = 4;
constexpr int LESSONS = 3; // A mode's first stages often have code of their own.
constexpr int STAGES_BETWEEN_SAMPLES = 12;
constexpr uint64_t OPENED_PER_PLAYED = 12;
constexpr int TOUCHES = 8;
constexpr int HINTS = 3;
constexpr int HINT_COINS = 1000;

// A stage's place is "MODE N".
std::vector<Sample> StagesOf(GameName game) {
    std::vector<Sample> samples;
    const std::vector<int> counts = StageCounts(game);
    for (int index = 0; index < std::ssize(counts); ++index) {
        const GameMode mode{index};
        // The first mode is sampled closely at its start, the others at even gaps. With 30 stages,
        // mode 0 gives 1, 2, 3, 15 and 27, and another mode gives 1, 13 and 25.
        for (int stage = 1; stage <= counts[index]; stage += index == 0 && stage < LESSONS ? 1 : STAGES_BETWEEN_SAMPLES)
            samples.push_back({fmt::format("{} {}", mode, stage), StageRef{game, mode, stage}.Text()});
    }
    return samples;
}

// Mixes touches on the board with hints, seeded so that the same stage text starts from the same
// seed. It needs a showing window, because the hint button's path is built from the first one.
void Play(Player& player, uint64_t seed) {
    const std::string hintButton = fmt::format("{}/comAdTips", ShowingWindows().front());
    CharModel::inst().AddGold(HINT_COINS);
    player.Wait(1);
    player.Look();
    Monkey monkey(player, seed);
    for (int hint = 0; hint < HINTS; ++hint) {
        for (int touch = 0; touch < TOUCHES; ++touch)
            monkey.TouchBoard();
        // Looked up again each round, since the touches before it may have changed what shows.
        // Without the button the round goes on with no tap.
        if (const Element* button = FindElement(hintButton))
            player.Tap(CenterOf(*button));
        player.Wait(0.5f);
    }
    player.Look();
}

void OpenStage(Player& player, GameName game, const Sample& input) {
    const std::vector<std::string> words = Words(input.place);
    const auto mode = Arguments(words).Enum<GameMode>(0);
    const int stage = Arguments(words).Int(1);
    // Must come before the join, so that the game meets a pack that holds just this stage's text
    // under its own key.
    player.HideResource(GameLevelDataTool::PackName(game, mode) + ".json",
                        Json(Json::Object{{StageKey(LevelOf(mode), stage), input.text}}).Dump());
    player.Join(game, mode, stage);
    player.Step(FRAMES_TO_OPEN);
    const uint64_t seed = std::hash<std::string>()(input.text);
    // The hash of the text picks about one input in twelve for play; the rest are just opened.
    // Play takes the front of the window list, so the list must not be empty.
    if (!ShowingWindows().empty() && seed % OPENED_PER_PLAYED == 0)
        Play(player, seed);
}

std::vector<Reader> Table() {
    std::vector<Reader> readers;
    for (const GameName game : Pilot::Registry() | std::views::keys) {
        readers.push_back({.name = fmt::format("stage/{}", game),
                           .samples = [game] { return StagesOf(game); },
                           .read = [game](Player& player, const Sample& input) { OpenStage(player, game, input); },
                           .needs = Needs::App});
    }
    return readers;
}

// Hands over the function, not its result. Pilots register during the static initialization of
// other files, in an order C++ does not fix, so a table built at this point could miss some.
const bool registered = RegisterReaders(Table);

} // namespace
} // namespace mirvel::drive
