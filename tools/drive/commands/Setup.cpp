// Commands that prepare a save, start the app or jump into it.
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "framework/editing/EditorFiles.h"
#include "framework/messaging/Message.h"
#include "framework/text/LangueModel.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/GameLevelDataTool.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/channel/ClientIdeSystem.h"
#include "progression/model/CharModel.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// Given as the third value by the commands that prepare the start. Those that work on the running
// app leave it out.
constexpr bool BEFORE_LAUNCH = false;

// Without a word the app starts at home. An unknown word is refused, so a typing error cannot
// start the app somewhere unexpected.
void Launch(Player& player, const Arguments& words) {
    const std::string start = words.size() == 0 ? "home" : words[0];
    // Handled before the check below because it alone needs a second word, the scene's name.
    if (start == "scene")
        return player.LaunchScene(words[1]);
    if (start != "home" && start != "rewards" && start != "raw")
        throw DriveError("{} is not home, rewards, raw or scene", start);
    // The check above leaves "raw" as the one word that can reach the last branch.
    player.Launch(start == "home" ? Start::Home : start == "rewards" ? Start::Rewards : Start::Raw);
}

// Takes year, month and day parted by hyphens and, if given, a time such as 18:30, which becomes
// 18 and 30. Without a time the clock stands at noon.
void SetDate(Player&, const Arguments& words) {
    const std::vector<std::string> dayParts = Split(words[0], '-');
    const std::vector<std::string> timeParts = Split(words.size() > 1 ? words[1] : "12:00", ':');
    const Arguments day(dayParts);
    const Arguments time(timeParts);
    Clock::Fix({day.Int(0), day.Int(1), day.Int(2), time.Int(0), time.Int(1)});
}

// The type follows from the value: "7" is saved as an integer, a word as a string. To save digits
// as a string, scripts use "pref-text".
void SetPref(Player&, const Arguments& words) {
    if (const auto number = ParseInt(words[1]))
        Prefs::SetInt(words[0], *number);
    else
        Prefs::SetString(words[0], words[1]);
}

// Reads the resource as it is found now, replaces the second word by the third wherever it occurs,
// and puts the result in the resource's place through HideResource. No file is written here.
void EditResource(Player& player, const Arguments& words) {
    // A missing resource and an unreadable file both become a failed result, so one check reports
    // either.
    const auto file = Resources::Find(words[0], {""});
    const Result<std::string> text = file ? ReadFile(*file) : Fail("there is no resource {}", words[0]);
    if (!text)
        throw DriveError("{}", text.error());
    // Without this check an edit that matches nothing would pass unnoticed, and the script would
    // test the unchanged resource.
    if (text->find(words[1]) == std::string::npos)
        throw DriveError("{} does not contain {}", words[0], words[1]);
    player.HideResource(words[0], ReplaceAll(*text, words[1], words[2]));
}

// What packing an editor's file does: its text becomes the stage's member. The pack holds that stage alone.
void PackEditorFile(Player& player, const Arguments& words) {
    const GameName game = words.Enum<GameName>(0);
    const GameMode mode = words.Enum<GameMode>(1);
    const Result<std::string> text = EditorFiles::Read(words[3]);
    if (!text)
        throw DriveError("{}", text.error());
    // The key is built from the mode's level and the stage number, the third word. Stages other
    // than this one are missing from the pack while it is in place.
    const Json pack = Json::Object{{StageKey(LevelOf(mode), words.Int(2)), *text}};
    player.HideResource(GameLevelDataTool::PackName(game, mode) + ".json", pack.Dump());
}

// Gold changes by spending and earning, so what is there is spent first: with 30 held and 100
// wanted, 30 are used and 100 are added.
void SetGold(Player&, const Arguments& words) {
    CharModel& player = CharModel::inst();
    player.UseGold(player.gold());
    player.AddGold(words.Int(0));
}

// The optional second word travels to the window as a string payload. The step afterwards lets the
// window come up before the next command looks for it.
void Open(Player& player, const Arguments& words) {
    if (words.size() > 1)
        WindowManager::Open(words.Enum<WindowId>(0), std::string(words[1]));
    else
        WindowManager::Open(words.Enum<WindowId>(0));
    player.Step();
}

// "language" saves the player's choice in the prefs, while "system-language" sets what the device
// reports, so the two can be made to differ. "seed" replaces the shared generator, so it must come
// before the draws it is meant to repeat.
const bool registered = RegisterCommands({
    {"launch", Launch, BEFORE_LAUNCH},
    {"date", SetDate, BEFORE_LAUNCH},
    {"pref", SetPref, BEFORE_LAUNCH},
    {"pref-text", [](auto&, auto& w) { Prefs::SetString(w[0], w[1]); }, BEFORE_LAUNCH},
    {"resource", [](auto& p, auto& w) { p.HideResource(w[0], w[1]); }, BEFORE_LAUNCH},
    {"resource-edit", EditResource, BEFORE_LAUNCH},
    {"resource-stage", PackEditorFile, BEFORE_LAUNCH},
    {"seed", [](auto&, auto& w) { Random::inst() = Random(w.Int(0)); }, BEFORE_LAUNCH},
    {"language", [](auto&, auto& w) { Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, w[0]); }, BEFORE_LAUNCH},
    {"system-language", [](auto&, auto& w) { Device::FixLanguage(LanguageOfLocale(w[0])); }, BEFORE_LAUNCH},
    {"gold", SetGold},
    {"theme", [](auto&, const Arguments& w) { CharModel::inst().SetGameTheme(w.Enum<GameTheme>(0)); }},
    {"pass", [](auto& p, const Arguments& w) { p.Pass(w.Enum<GameName>(0), w.Enum<GameMode>(1), w.Int(2)); }},
    {"join", [](auto& p, const Arguments& w) { p.Join(w.Enum<GameName>(0), w.Enum<GameMode>(1), w.Int(2)); }},
    {"open", Open},
    {"host", [](auto&, const Arguments& w) { ClientIdeSystem::Control(w[0], w[1]); }},
    {"send", [](auto&, const Arguments& w) { Message::Send(w.Enum<MsgType>(0)); }},
});

} // namespace
} // namespace mirvel::drive
