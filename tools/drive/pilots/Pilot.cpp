/*
 * Runs a pilot on the selected stage and checks that the win was booked and recorded, and holds
 * the helpers that pilots share. WinStage clears old win events, makes the game's pilot from the
 * registry, lets it play and then waits for the event. That event log is the state everything here
 * turns on: HasWon, the hint loop and RequireOneWin all count the same entries.
 */
#include "tools/drive/pilots/Pilot.h"

#include "engine/system/Resources.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameCfg.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/StageModel.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

constexpr std::string_view WIN_EVENT = "game_end";
constexpr Vec2 BOARD_MIDDLE{320, 540};

// Only "hints" as the first word picks the hint way; no word or another one means the answer.
const bool registered = RegisterCommands({
    {"win", [](auto& player,
               auto& words) { WinStage(player, words.size() > 0 && words[0] == "hints" ? Way::Hints : Way::Answer); }},
});

} // namespace

std::string StageRef::Text() const {
    const Result<std::string> text = GameLevelDataTool::ReadStage(game, mode, stage);
    return text ? *text : throw DriveError("{}", text.error());
}

bool Pilot::HasWon(const Player& player) {
    return std::ranges::count(player.witness.events.all(), WIN_EVENT) > 0;
}

std::map<GameName, Pilot::Maker>& Pilot::Registry() {
    // Built on first use, so pilots in other files can register during static initialization in
    // whatever order those files come.
    static std::map<GameName, Maker> makers;
    return makers;
}

void Pilot::TapHintsUntilWon(Player& player, WindowId window, size_t most,
                             const std::function<void(Player&)>& awaitHint) {
    // Running out of taps is no error here; the wait in WinStage then decides. With a limit of 5
    // and a win after the second tap, no third is made.
    for (size_t hints = 0; hints < most && !HasWon(player); ++hints) {
        player.Tap(fmt::format("{}/comAdTips", window));
        if (awaitHint)
            awaitHint(player);
    }
}

void Pilot::AwaitReach(Player& player, const Element& element) {
    player.WaitUntil([&] { return Player::Reach(element).has_value(); }, "the board to take touches");
}

void Pilot::Swipe(Player& player, Vec2 travel) {
    player.Drag({BOARD_MIDDLE, BOARD_MIDDLE + travel});
}

void WinStage(Player& player, Way way) {
    const StageRef stage{GameSltInfo::name, GameSltInfo::mode, GameSltInfo::num};
    // Checked before the lookup below, because operator[] would insert an empty maker for an
    // unknown game.
    if (!Pilot::Registry().contains(stage.game))
        throw DriveError("{} has no pilot", stage.game);
    // A win left from an earlier stage would make HasWon true at once, and the hint loop would end
    // without a tap.
    player.witness.events.Take(WIN_EVENT);
    const std::unique_ptr<Pilot> pilot = Pilot::Registry()[stage.game]();
    if (way == Way::Answer)
        pilot->WinByAnswer(player, stage);
    else
        pilot->WinByHints(player, stage);
    player.WaitUntil([&] { return Pilot::HasWon(player); }, "the win");
    if (!StageModel::inst().HasPassed(stage.game, stage.mode, stage.stage))
        throw DriveError("the win left no record");
}

void RequireOneWin(Player& player) {
    // HasWon is content with one or more, so a win booked twice shows only here. Call it after
    // WinStage and before the next one clears the events.
    if (const auto wins = std::ranges::count(player.witness.events.all(), WIN_EVENT); wins != 1)
        throw DriveError("the win was booked {} times", wins);
}

std::vector<int> StageCounts(GameName game) {
    const Result<GameCfg> catalogue = GameCfg::Parse(Resources::LoadText("cfg/GameCfg").value_or(""));
    if (!catalogue)
        throw DriveError("bad catalogue: {}", catalogue.error());
    std::vector<int> counts;
    // The game's number is its index in the catalogue, and a count's position in the result is its
    // mode's number.
    for (const LevelInfo& mode : catalogue->arrGameBrief.at(ToInt(game)).arrInfos)
        counts.push_back(mode.stageNum);
    return counts;
}

} // namespace mirvel::drive
