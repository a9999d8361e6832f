// What scripts can expect of the screen, the save and the outside world.
#include "engine/loop/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/windows/WindowManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/CharModel.h"
#include "progression/model/brain/BrainModel.h"
#include "tools/drive/script/Script.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

using fmt::to_string;

// Answers "true" or "false". A path that leads to nothing counts as not shown instead of raising
// an error, so a script can expect the absence of an object that was destroyed or not yet made.
// Toolkit paths are looked up among the elements, other paths among the scene objects.
std::string IsShown(Player&, const Arguments& words) {
    if (!IsToolkitPath(words[0]))
        return to_string(FindObject(words[0]) && FindObject(words[0])->activeInHierarchy());
    return to_string(FindElement(words[0]) && FindElement(words[0])->IsShownOnStage());
}

// Scene objects and toolkit elements keep their text in different types, so the path decides where
// to look. On the scene side the first Text found from the object downwards answers, and a missing
// object and a missing text end in the same error.
std::string TextOf(Player& player, const Arguments& words) {
    if (!IsToolkitPath(words[0])) {
        const SceneObject* object = FindObject(words[0]);
        const auto* text = object ? object->GetInChildren<widgets::Text>(true) : nullptr;
        return text ? text->text : throw DriveError("there is no text {}", words[0]);
    }
    // A label is tried first; whatever is not a label is asked for as a text field, so input
    // fields can be read by the same fact.
    const auto* label = player.Get(words[0]).As<Label>();
    return label ? label->title() : player.Get<TextField>(words[0]).text();
}

// Shared by the facts "page" and "index". It returns a reference and throws on an unknown name, so
// the callers need no null check.
const Controller& ControllerOf(Player& player, const Arguments& words) {
    const Controller* controller = player.Get<Component>(words[0]).GetController(words[1]);
    return controller ? *controller : throw DriveError("there is no controller {}", words[1]);
}

// An unknown transition is an error, not "false"; otherwise a misspelt name would pass for one
// that has ended.
std::string IsPlaying(Player& player, const Arguments& words) {
    const Transition* transition = player.Get<Component>(words[0]).GetTransition(words[1]);
    return transition ? to_string(transition->playing()) : throw DriveError("there is no transition {}", words[1]);
}

// Reads a pref without knowing its type: the integer is handed to GetString as the fallback, so a
// key saved as the number 5 can be reported as "5". HasKey is asked first, because a missing key
// would otherwise look like a default value.
std::string PrefOf(Player&, const Arguments& words) {
    return Prefs::HasKey(words[0]) ? Prefs::GetString(words[0], to_string(Prefs::GetInt(words[0]))) : "absent";
}

// The initialiser registers the table as the program starts; the variable itself is not read here.
// The number after a name is how many words the fact takes, and it has to cover the highest index
// its function reads: "page" reads w[0] and w[1], hence 2. Answers are text, so a script compares
// strings. "open" gives a count, so two windows of one id answer "2", while "windows" gives the
// list in stacking order and is empty when nothing shows, where "top" says "none". "scale" reports
// the horizontal factor alone.
const bool registered = RegisterFacts({
    {"open", 1,
     [](auto&, const Arguments& w) { return to_string(std::ranges::count(ShowingWindows(), w.Enum<WindowId>(0))); }},
    {"windows", 0, [](auto&, auto&) { return fmt::format("{}", fmt::join(ShowingWindows(), ",")); }},
    {"top", 0,
     [](auto&, auto&) { return ShowingWindows().empty() ? "none" : fmt::format("{}", ShowingWindows().back()); }},
    {"waiting", 0, [](auto&, auto&) { return to_string(UIRoot::inst().modalWaiting()); }},
    {"scene", 1, [](auto&, auto& w) { return to_string(Scenes::IsLoaded(w[0])); }},
    {"quit", 0, [](auto&, auto&) { return to_string(Engine::quitRequested()); }},

    {"shown", 1, IsShown},
    {"text", 1, TextOf},
    {"touchable", 1, [](Player& p, auto& w) { return to_string(Player::Reach(p.Get(w[0])).has_value()); }},
    {"enabled", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).enabled()); }},
    {"count", 1, [](Player& p, const Arguments& w) { return to_string(p.Get<Component>(w[0]).numChildren()); }},
    {"value", 1, [](Player& p, const Arguments& w) { return to_string(p.Get<ProgressBar>(w[0]).value()); }},
    {"page", 2, [](auto& p, auto& w) { return ControllerOf(p, w).selectedPage(); }},
    {"index", 2, [](auto& p, auto& w) { return to_string(ControllerOf(p, w).selectedIndex()); }},
    {"playing", 2, IsPlaying},
    {"x", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).x()); }},
    {"y", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).y()); }},
    {"width", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).width()); }},
    {"scale", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).scale().x); }},
    {"rotation", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).rotation()); }},
    {"alpha", 1, [](Player& p, auto& w) { return to_string(p.Get(w[0]).alpha()); }},

    {"pref", 1, PrefOf},
    {"gold", 0, [](auto&, auto&) { return to_string(CharModel::inst().gold()); }},
    {"level", 0, [](auto&, auto&) { return to_string(CharModel::inst().level()); }},
    {"exp", 0, [](auto&, auto&) { return to_string(CharModel::inst().exp()); }},
    {"brain", 1,
     [](auto&, const Arguments& w) { return to_string(BrainModel::inst().GetBrainValue(w.Enum<BrainType>(0))); }},
    {"passed", 1,
     [](auto&, const Arguments& w) { return to_string(LobbyModel::inst().FetchPassCount(w.Enum<GameName>(0))); }},
    {"stage", 0, [](auto&, auto&) { return fmt::format("{}:{}", GameSltInfo::name, GameSltInfo::key()); }},

    {"log", 1, [](auto& p, auto& w) { return to_string(p.witness.logs.Take(w[0])); }},
    {"error", 1, [](auto& p, auto& w) { return to_string(p.witness.errors.Take(w[0])); }},
    {"sound", 1, [](auto& p, auto& w) { return to_string(p.witness.sounds.Take(w[0])); }},
    {"event", 1, [](auto& p, auto& w) { return to_string(p.witness.events.Take(w[0])); }},
    {"scheduled", 1, [](auto& p, auto& w) { return to_string(p.witness.reminders.Take(w[0])); }},
});

} // namespace
} // namespace mirvel::drive
