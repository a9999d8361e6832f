// The player's save: each input is a real save with one value changed. The app must start on all of them.
#include "engine/core/Format.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/PrefsDatabase.h"
#include "framework/config/PrefsDef.h"
#include "framework/toolbox/PrefsModel.h"
#include "games/sudoku/model/SudokuPlayRecord.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/ProgressRepair.h"
#include "lobby/model/StageModel.h"
#include "platform/gate/JPrivacyPolicy.h"
#include "progression/model/CharModel.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/mission/MissionInfo.h"
#include "tools/drive/mutation/Reader.h"
#include "tools/drive/mutation/SaveChecks.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// The values this play leaves are the samples, so each mark used in Table must occur in one of
// them; a reader whose mark is found nowhere gets no samples. The second sudoku game is left
// unfinished on purpose of its record: it is joined and filled in, but not won.
constexpr const char* HISTORY =
    "launch; gold 500; pass PLUMBER EASY 5; pass FLOW NORMAL 3; join PLUMBER EASY 6; win; wait 4; join SUDOKU EASY 4; "
    "win; wait 4; join SUDOKU EASY 3; wait 20; tap SUDOKU/lstNode/1; tap SUDOKU/lstInputNum/1; tap SUDOKU/lstNode/18; "
    "tap SUDOKU/btnNote; tap SUDOKU/lstInputNum/8; tap SUDOKU/lstInputNum/1; pause; resume; theme NIGHT; "
    "pref rewardDayCount 3; pref tipsCnt 2; pref freeTipsUsedCnt 1; pref-text NeedShowGameOpen [5]; "
    "pref levelWin 4; pref levelPlay 4; pref KeyHelp 2; pref KeyLanguage 0; language en_US";
constexpr const char* GATE_AGREE = "Gate/Agree";
constexpr const char* TOUR =
    "wait 1; open LB_SEVENT_REWARD; tap LB_SEVENT_REWARD/btnObtain; wait 1; open MISSION; open BRAIN; open PURCHASE; "
    "join SUDOKU EASY 3; wait 1; tap ASK/btnConfirm; wait 2; poke SUDOKU/comAdTips; join PLUMBER EASY 7; wait 1; poke "
    "PLUMBER_MAIN/comAdTips; win; "
    "wait 4; tap FINISH/btnHome; wait 1; tap BackCanvas/Back; tap FrontPage/Riddles; tap Menu/Level0; tap "
    "GamePlay/Hint";

// The same save in two forms: the raw bytes of the database file, for OpenDatabase, and the values
// read from it, for the readers that change one value.
struct Save {
    std::string file;
    PrefsDatabase::Values values;
};

const Save& PlayedSave() {
    // The history is played once, on the first call, and later calls share the result. If the play
    // fails, the exception leaves the static uninitialised, so the next call tries again.
    static const Save save = [] {
        const ScratchFolder folder;
        // Only the failure text comes back from the isolated play. The save itself is passed on
        // through the folder, which therefore has to outlive the run.
        const Outcome outcome = RunIsolated([&](const Report&) {
            Player player(folder.path());
            RunCommands(player, HISTORY);
        });
        if (!outcome.failure.empty())
            throw DriveError("cannot make a save: {}", outcome.failure);
        return Save{*ReadFile(folder.path() / "prefs.db"), *PrefsDatabase().Open(folder.path())};
    }();
    return save;
}

std::string TextOf(const PrefsDatabase::Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// The first start of this version turns the hints that an older one sold into coins, so a save holds them only
// before that: only the input that changes them keeps them.
void PutIntoSave(Player&, const Sample& input) {
    // Without this, keys that an earlier input left behind would mix with the present one.
    Prefs::DeleteAll();
    for (const auto& [key, value] : PlayedSave().values) {
        if (key == PrefsDef::TIPS_CNT && key != input.place)
            continue;
        const std::string text = key == input.place ? input.text : TextOf(value);
        // An int stays an int only while its changed text still parses: 500 turned into -1 is
        // stored with SetInt, but turned into null it is stored as a string. That also tests a key
        // whose type has changed.
        const auto number = std::holds_alternative<int>(value) ? ParseInt(text) : std::nullopt;
        number ? Prefs::SetInt(key, *number) : Prefs::SetString(key, text);
    }
}

// As start-up does. The values that are only used later are met by the tours.
void ReadProgress(const std::string&) {
    LobbyModel& lobby = LobbyModel::inst();
    if (lobby.lstGames().empty())
        lobby.Init4Dev();
    // The player and the records are read once in an instance's life.
    std::destroy_at(&CharModel::inst());
    // Rebuilt in the same storage, so that inst() goes on returning a live object, which now reads
    // the preferences that PutIntoSave has just written.
    std::construct_at(&CharModel::inst());
    std::destroy_at(&StageModel::inst());
    std::construct_at(&StageModel::inst());
    ProgressRepair::CountPassesOnce();
    ProgressRepair::RestoreTangramRecordsOnce();
    ProgressRepair::TrimRecords();
    // Comes after the repairs to counts and records, because the level has to agree with the
    // passes they leave.
    ProgressRepair::RecomputeLevel();
    BrainModel::inst().InitBrainValue(lobby);
    lobby.GetGameOpenNotices();
}

// A damaged consent is no consent: the gate asks again, and the tour agrees.
void Tour(Player& player, const Sample&) {
    // Read before the launch, while the preference still holds what the input put there.
    const bool asks = Prefs::GetString(JPrivacyPolicy::CONSENT_KEY) != JPrivacyPolicy::AGREED;
    player.Launch(Start::Raw);
    if (asks)
        player.Tap(GATE_AGREE);
    player.WaitForWindow(WindowId::LOBBY);
    // Must come before the commands below: a level that follows exactly from the passed stages is
    // only demanded while nothing has been played.
    RequireSoundProgress(Moment::Started);
    PlayCommands(player, fmt::format("tap FrontPage/Page/Puzzles; {}", TOUR));
}

// The values in which the mark occurs; without a mark, all that are no record.
Reader Saved(const std::string& name, std::string_view mark, void (*read)(const std::string& text)) {
    // The view is captured, not the characters, so `mark` has to be a literal or something else
    // that lives as long as the reader.
    const auto samples = [mark] {
        std::vector<Sample> found;
        for (const auto& [key, value] : PlayedSave().values) {
            const std::string text = TextOf(value);
            // With an empty mark, a plain 500 is taken and a text that begins with a brace is left
            // to the marked readers.
            if (mark.empty() ? !text.starts_with('{') : text.find(mark) != text.npos)
                found.push_back({key, text});
        }
        return found;
    };
    // Only ReadProgress rebuilds and repairs the models, so only its readers get the check. For
    // the others it would judge progress that their input never reached.
    return {.name = "save/" + name,
            .samples = samples,
            .put = PutIntoSave,
            .read = [read](Player&, const Sample& input) { read(input.text); },
            .check = read == ReadProgress ? [] { RequireSoundProgress(Moment::Started); } : std::function<void()>(),
            .tour = Tour};
}

void OpenDatabase(Player&, const Sample& input) {
    // A fresh folder for each input, so a damaged file set aside earlier cannot be taken for this
    // one's.
    const ScratchFolder folder;
    Accepted(WriteFile(folder.path() / "prefs.db", input.text));
    // Even a ruined file must open. Setting it aside counts as a refusal, which is logged, while a
    // failure to open is a fault and throws.
    if (const auto values = PrefsDatabase().Open(folder.path()); !values)
        throw DriveError("the game would not start: {}", values.error());
    if (std::filesystem::exists(folder.path() / "prefs.db.damaged"))
        Log::Error("set aside");
}

// One value of each of three types, written by the model itself so that the sample follows its
// format. The comma in the string gives the mutator items to work on there too.
std::vector<Sample> TypedValues() {
    PrefsModel model;
    model.table<std::string>()["name"] = "1,2";
    model.table<int>()["gold"] = 5;
    model.table<float>()["volume"] = 0.5f;
    return {{.text = model.ToJson().Dump()}};
}

// The database sample sits in a lambda because naming PlayedSave() directly would play the whole
// history as soon as the list of readers is built.
std::vector<Reader> Table() {
    return {
        Saved("stage-records", "\"stg\"", ReadProgress),
        Saved("values", "", ReadProgress),
        Saved("missions", "checkCount", [](auto& text) { Accepted(MissionInfo::Parse(text)); }),
        Saved("daily", "dayOfYear", [](auto&) { DailyDataModel::inst().Init(); }),
        Saved("sudoku", "iUseTime", [](auto& text) { Accepted(sudoku::SudokuPlayRecord::Parse(text)); }),
        {.name = "save/database", .samples = [] { return Texts({PlayedSave().file})(); }, .read = OpenDatabase},
        {.name = "save/typed-values",
         .samples = TypedValues,
         .read = [](Player&, const Sample& input) { Accepted(ReadJson(input.text, PrefsModel::FromJson)); }},
    };
}

const bool registered = RegisterReaders(Table);

} // namespace
} // namespace mirvel::drive
