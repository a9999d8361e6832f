// The shipped tables and language files.
#include "engine/core/Format.h"
#include "engine/graphics/PaletteTable.h"
#include "engine/loop/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "framework/config/DiffConfig.h"
#include "framework/config/PlatformHooks.h"
#include "framework/text/LangueModel.h"
#include "games/mazedash/model/data/MazeDashConfigData.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/LobbyModel.h"
#include "platform/Deployment.h"
#include "platform/ads/SpecialDayList.h"
#include "progression/model/LevelTable.h"
#include "progression/model/brain/NpcModel.h"
#include "progression/model/mission/MissionManager.h"
#include "teaser/text/FileControl.h"
#include "teaser/text/Localizator.h"
#include "tools/drive/mutation/Reader.h"
#include "tools/drive/mutation/SaveChecks.h"

namespace mirvel::drive {
namespace {

// Script commands parted by semicolons. A tour has to visit screens that use the damaged table, or
// the damage goes unnoticed after start-up.
constexpr const char* LOBBY_TOUR = "tap LOBBY/PLUMBER; wait 1; join PLUMBER EASY 4; win; wait 4; back; wait 1";
constexpr const char* MISSION_TOUR = "join PLUMBER EASY 4; win; open MISSION; wait 1; wheel MISSION/lstMission -30";
constexpr const char* TEXT_TOUR =
    "open MISSION; open BRAIN; open SETTING; join SUDOKU EASY 1; wait 1; "
    "join PLUMBER EASY 4; win; wait 4; open LB_SEVENT_REWARD";
constexpr const char* TEASER_TOUR = "riddle 1; tap GamePlay/Hint; wait 1; riddle 2";
constexpr const char* MAZE_TOUR = "join MAZE_DASH EASY 5; wait 1; win; wait 1";

// The place is kept relative to the resource root, because Hide later uses it as the name of the
// resource to replace. A file that cannot be read stops the run, as there would be nothing to
// damage.
Sample Shipped(const std::string& file) {
    const Result<std::string> text = ReadFile(Resources::root() / file);
    return text ? Sample{file, *text} : throw DriveError("{}", text.error());
}

// The table must leave start-up with sound progress.
void StartAndPlay(Player& player, std::string_view commands) {
    // The order matters: progress is checked straight after the launch, before the tour wins
    // stages and changes it.
    player.Launch();
    RequireSoundProgress(Moment::Started);
    PlayCommands(player, commands);
}

// Puts the damaged text in the place of the shipped one, so code that loads the resource by its
// name meets it.
void Hide(Player& player, const Sample& input) {
    player.HideResource(input.place, input.text);
}

// Builds the reader for one shipped file. The name drops the extension: "cfg/GameCfg.json" becomes
// "table/cfg/GameCfg". The lambdas capture by value because they outlive this call. Without a tour
// the last step stays empty, and the table is tested by its read function alone.
Reader File(const std::string& file, void (*read)(const std::string& text), const char* tour = nullptr) {
    return {.name = "table/" + file.substr(0, file.rfind('.')),
            .samples = [file] { return std::vector{Shipped(file)}; },
            .put = Hide,
            .read = [read](Player&, const Sample& input) { read(input.text); },
            .tour = tour ? [tour](Player& player, const Sample&) { StartAndPlay(player, tour); } : Reader::Step()};
}

// All files "Langue/<code>_<kind>.xml".
Reader Language(const std::string& kind) {
    // For the kind "ui" this is "_ui.xml"; cutting it from the file name "xx_ui.xml" leaves the
    // code "xx".
    const std::string ending = fmt::format("_{}.xml", kind);
    const auto codeOf = [ending](const Sample& file) {
        return ReplaceAll(std::filesystem::path(file.place).filename().string(), ending, "");
    };
    // Lists the folder when asked, so a newly added language is covered without a change here.
    const auto samples = [ending] {
        std::vector<Sample> files;
        for (const std::filesystem::path& file : ListFiles(Resources::root() / "Langue", ending))
            files.push_back(Shipped("Langue/" + file.filename().string()));
        return files;
    };
    const auto read = [codeOf](Player&, const Sample& input) {
        // The language is switched before Init, so that the load concerns the language whose file
        // was damaged.
        LangueModel::inst().ChangeLangue(codeOf(input));
        LangueModel::inst().Init();
        // Damage can also break the placeholders inside a text. Each raw line is therefore used as
        // a pattern with a number, a string and a fraction; the result does not matter, only that
        // formatting copes.
        for (const std::string& line : Split(input.text, '\n'))
            Format(line, 12, "text", 0.5f);
    };
    const auto tour = [codeOf](Player& player, const Sample& input) {
        Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, codeOf(input));
        PlayCommands(player, TEXT_TOUR);
    };
    return {.name = "language/" + kind, .samples = samples, .put = Hide, .read = read, .tour = tour};
}

// Ignores the text it is given, since Init loads the table itself. The country is fixed
// beforehand, so the outcome does not hang on the machine.
void ReadSwitches(const std::string&) {
    PlatformHooks::countryCode = [] { return std::optional<std::string>("DE"); };
    DiffConfig::Init();
}

// The games are loaded if the list is still empty, and are then kept for later inputs. The manager
// is a fresh one for each input, so no missions from an earlier input remain in it.
void ReadMissions(const std::string&) {
    if (LobbyModel::inst().lstGames().empty())
        LobbyModel::inst().Init4Dev();
    MissionManager().Init();
    Engine::Step();
}

// The component is created on the first call and used again afterwards; LoadData runs anew for
// each input. Asking for a question goes one step beyond loading.
void ReadQuestions(const std::string&) {
    static teaser::FileControl& questions = SceneObject::Create("Questions").Add<teaser::FileControl>();
    questions.LoadData();
    questions.GetQuestion(1);
}

// There are two kinds of read functions. Some pass the text straight to a parser and hand the
// outcome to Accepted; others ignore it and call the app's own loading, which relies on the
// resource having been replaced before. For the stage pack the number must agree in two places:
// the read function and the tour both use stage 4 of SUDOKU EASY. Holidays and Deployment have no
// tour.
std::vector<Reader> Table() {
    return {
        Language("code"),
        Language("ui"),
        File(
            "cfg/GameCfg.json", [](auto&) { LobbyModel::inst().Init4Dev(); }, LOBBY_TOUR),
        File("cfg/DiffData.json", ReadSwitches, LOBBY_TOUR),
        File("cfg/Holidays.json", [](auto& text) { Accepted(SpecialDayList::Extract(text)); }),
        File(
            "cfg/Palettes.json", [](auto& text) { Accepted(PaletteTable::Parse(text)); }, "theme NIGHT; open BRAIN"),
        File("cfg/Deployment.json", [](auto&) { Deployment::Reload(); }),
        File(
            "bundle/levelData.json", [](auto& text) { Accepted(ParseLevelTable(text)); }, LOBBY_TOUR),
        File("bundle/missionData.json", ReadMissions, MISSION_TOUR),
        File(
            "bundle/RandomNameData.json", [](auto&) { NpcModel::inst().Init(); },
            "open BRAIN_RANK; wait 2; open BRAIN"),
        File(
            "bundle/MazeDash/Config.json", [](auto& text) { Accepted(mazedash::MazeDashConfigData::FromJson(text)); },
            MAZE_TOUR),
        File(
            "GameLevelData/Sudoku/1.json",
            [](auto&) { Accepted(GameLevelDataTool::ReadStage(GameName::SUDOKU, GameMode::EASY, 4)); },
            "join SUDOKU EASY 4; wait 1"),
        File("InfoQuestion.json", ReadQuestions, TEASER_TOUR),
        File(
            "loc.xml", [](auto&) { teaser::Localizator::Init(); }, TEASER_TOUR),
    };
}

// Hands over the function, not its result. Building the list opens no files either, since the
// samples are read when their lambdas are called.
const bool registered = RegisterReaders(Table);

} // namespace
} // namespace mirvel::drive
