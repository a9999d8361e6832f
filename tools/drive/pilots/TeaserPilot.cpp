/*
 * Registers the brain-teaser game with the drive tool: a sweep course, screenshots of the levels,
 * two script commands and a fact, built on Open and Solve. A course stage runs through PlayLevel:
 * Open clears the scenes and reaches the level through the menu, the level is left idle, and Solve
 * replays a known answer until GameControllers reports completion. Levels count from 1 here but
 * from 0 in the button names and in _level, so both are converted where they meet. Solve needs a
 * level that is already open.
 */
#include "tools/drive/pilots/TeaserPilot.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "teaser/KeySave.h"
#include "teaser/TeaserScenes.h"
#include "teaser/play/GameControllers.h"
#include "teaser/play/UiControllers.h"
#include "teaser/riddles/Riddles.h"
#include "tools/drive/pilots/TeaserSolutions.h"
#include "tools/drive/runs/Shots.h"
#include "tools/drive/runs/Sweep.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

using namespace teaser;

constexpr float IDLE_SECONDS = 20;
constexpr int MOST_WHEEL_TURNS = 100;

bool IsSolved() {
    return GameControllers::Instance && GameControllers::Instance->_checkComplete;
}

// Unloading both scenes lets this start from any depth of the game. The frame after it lets that
// settle before FrontPage is looked up and shown.
void GoToMenu(Player& player) {
    Scenes::Unload(TeaserScenes::GAME_PLAY);
    Scenes::Unload(TeaserScenes::MENU);
    player.Step();
    FindObject("FrontPage")->SetActive(true);
    player.Tap("FrontPage/Riddles");
}

void TapLevelButton(Player& player, int level) {
    const std::string button = fmt::format("Menu/Level{}", level - 1);
    const Vec2 middle = player.Locate("Menu/Scroll");
    const float reach = FindObject("Menu/Scroll")->Get<widgets::ScrollView>()->size.y / 2;
    // Turns until the button's middle is less than half a view height from the view's middle. In a
    // view 600 high centred at 480, a button at 900 is 420 away, not under 300, so the wheel goes
    // by -1.
    for (int turn = 0; turn < MOST_WHEEL_TURNS && std::abs(player.Locate(button).y - middle.y) >= reach; ++turn)
        player.Wheel(middle, player.Locate(button).y < middle.y ? 1 : -1);
    player.Tap(button);
}

void ReadHint(Player& player) {
    Prefs::SetInt(KeySave::KeyHelp, 1);
    RunCommands(player, "tap GamePlay/Hint; await shown GamePlay/Tips");
    if (UiControllers::Instance->txt_Tips->text.empty())
        throw DriveError("there is no hint");
    player.Tap("GamePlay/Tips/Close");
}

void PlayLevel(Player& player, int level, Way way) {
    // Set outright, where Open only raises it: for level 5 it is 4 now, so finding 5 after Next
    // shows that the win was counted.
    Prefs::SetInt(KeySave::levelWin, level - 1);
    TeaserPilot::Open(player, level);
    if (UiControllers::Instance->txt_Question->text.empty())
        throw DriveError("there is no question");
    player.Wait(IDLE_SECONDS);
    if (IsSolved())
        throw DriveError("it is won by doing nothing");
    if (way == Way::Hints)
        ReadHint(player);
    TeaserPilot::Solve(player);
    RunCommands(player,
                fmt::format("tap GamePlay/Complete/Next; expect pref levelWin {0}; expect pref levelPlay {0}", level));
}

std::vector<Round> Rounds(const SweepOptions& sweep) {
    Round round;
    for (int level = 1; level <= Riddles::count(); level += sweep.every) {
        // The level and way are captured by value, since the stage runs after this loop is gone.
        round.push_back({fmt::format("TEASER-{}", level),
                         [level, way = sweep.way](Player& player) { PlayLevel(player, level, way); }});
    }
    return {round};
}

std::vector<Shot> LevelShots() {
    std::vector<Shot> shots;
    for (int level = 1; level <= Riddles::count(); ++level)
        shots.push_back({fmt::format("teaser-level-{:02}", level), fmt::format("riddle {}; wait 1", level)});
    return shots;
}

// By its number or its name.
int LevelNamed(const std::string& word) {
    // Names win over numbers. A name found at index 6 gives level 7.
    const auto templates = Riddles::Templates();
    const auto named = std::ranges::find(templates, word, &Template::name);
    return named != templates.end() ? static_cast<int>(named - templates.begin()) + 1 : Arguments({&word, 1}).Int(0);
}

// Runs during static initialisation. Because of the && chain, a registration happens only if those
// before it returned true.
const bool registered = RegisterCourse("TEASER", Rounds) && RegisterShots(LevelShots) &&
                        RegisterCommands({
                            {"riddle", [](auto& p, auto& w) { TeaserPilot::Open(p, LevelNamed(w[0])); }},
                            {"solve", [](auto& p, auto&) { TeaserPilot::Solve(p); }},
                        }) &&
                        RegisterFacts({{"solved", 0, [](auto&, auto&) { return fmt::format("{}", IsSolved()); }}});

} // namespace

void TeaserPilot::Open(Player& player, int level) {
    // Only raised, so a jump back to an early level keeps later progress.
    if (Prefs::GetInt(KeySave::levelWin) < level - 1)
        Prefs::SetInt(KeySave::levelWin, level - 1);
    GoToMenu(player);
    TapLevelButton(player, level);
    if (!GameControllers::Instance || GameControllers::Instance->_level != level - 1)
        throw DriveError("level {} did not open", level);
}

void TeaserPilot::Solve(Player& player) {
    PlayTeaserSolution(player, GameControllers::Instance->_objectLevel->name);
    player.WaitUntil(IsSolved, "the riddle to be solved");
}

} // namespace mirvel::drive
