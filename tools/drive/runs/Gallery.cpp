#include "UI/Sudoku/Candidate.h"
#include "engine/core/Format.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "engine/widgets/Text.h"
#include "framework/config/PrefsDef.h"
#include "framework/game/GameTheme.h"
#include "framework/text/LangueModel.h"
#include "framework/windows/WindowManager.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"
#include "tools/drive/runs/Shots.h"
#include "tools/drive/script/Script.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

// A job's lines are flaws, except those that begin so and name a window.
constexpr std::string_view SHOWN = "shown ";
constexpr std::string_view REGISTERED = "registered ";

void Prepare(const GalleryOptions& gallery) {
    Prefs::SetString(LangueModel::PREFS_KEY_LANGUE, gallery.language);
    Prefs::SetInt(PrefsDef::GAME_THEME, ToInt(MemberNamed<GameTheme>(gallery.theme)));
}

// No letters on screen are smaller than this, but a sudoku's notes.
constexpr float SMALLEST_LETTERS = 22;
constexpr float LETTERS_TOLERANCE = 0.5f;

void CheckText(const std::string& path, const std::string& text, const TextLayout& layout, bool overflows,
               const Report& report) {
    if (overflows)
        report(fmt::format("{} is clipped: {}", path, text));
    if (layout.missingGlyphs() > 0)
        report(fmt::format("{} lacks glyphs: {}", path, text));
}

// The scale is that of the text's units on the screen.
void CheckLetters(const std::string& path, const std::string& text, const TextLayout& layout, float scale,
                  const Report& report) {
    const float letters = layout.smallestLetters() * scale;
    if (!text.empty() && letters < SMALLEST_LETTERS - LETTERS_TOLERANCE)
        report(fmt::format("{} has letters of {:.0f}: {}", path, letters, text));
}

float ScaleOf(const Affine& transform) {
    return std::sqrt(std::abs(transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x));
}

bool IsSudokuNote(const Element& element) {
    return element.parent() && element.parent()->As<UI::Sudoku::UICandidate>();
}

void CheckScreen(const Report& report) {
    VisitShown(UIRoot::inst(), [&](Element& element) {
        auto* field = element.As<TextField>();
        if (!field)
            return;
        CheckText(PathOf(element), field->text(), *field->layout(), field->Overflows(), report);
        if (!IsSudokuNote(element))
            CheckLetters(PathOf(element), field->text(), *field->layout(), ScaleOf(element.ToRoot()), report);
    });
    for (const SceneObject* root : SceneObject::Roots()) {
        for (const widgets::Text* text : root->GetAllInChildren<widgets::Text>()) {
            if (!text->object().activeInHierarchy())
                continue;
            const Rect box = text->rect();
            const Vec2 excess = text->layout()->size() - box.size();
            const bool overflows =
                (box.width > 0 && excess.x > 1) || (box.height > 0 && excess.y > text->style.size / 2);
            CheckText(text->object().path(), text->text, *text->layout(), overflows, report);
            if (box.height > 0)
                CheckLetters(text->object().path(), text->text, *text->layout(), text->screenRect().height / box.height,
                             report);
        }
    }
    for (const std::string& source : LangueModel::inst().untranslated())
        report("a text of the code is untranslated: " + source);
}

void TakeShot(const Shot& shot, const GalleryOptions& gallery, const RunOptions& run, const Report& report) {
    const ScratchFolder save;
    Player player(save.path());
    Prepare(gallery);
    Watched(player, shot.name, run, [&] {
        RunCommands(player, shot.commands);
        player.Screenshot(gallery.folder / (shot.name + ".png"));
        CheckScreen(report);
    });
    for (const WindowId window : ShowingWindows())
        report(fmt::format("{}{}", SHOWN, window));
}

// Builds every component of every package, which also finds the mistakes in those that no screen shows.
void CheckPackages(const GalleryOptions& gallery, const Report& report) {
    const ScratchFolder save;
    Player player(save.path());
    Prepare(gallery);
    player.Launch();
    for (const auto& folder : std::filesystem::directory_iterator(Resources::root() / "UI")) {
        const std::string package = folder.path().filename();
        for (const std::string& url : UIPackage::ComponentsOf(package))
            UIPackage::CreateObject(url);
        for (const std::string& text : UIPackage::UntranslatedIn(package)) {
            if (gallery.language != "en_US")
                report(fmt::format("a text of {} is untranslated: {}", package, text));
        }
    }
    std::ranges::for_each(player.witness.errors.all(), report);
    for (const WindowId window : EnumValues<WindowId>()) {
        if (WindowManager::GetWindowInfo(window) && gallery.only.empty())
            report(fmt::format("{}{}", REGISTERED, window));
    }
}

} // namespace

bool RunGallery(const GalleryOptions& gallery, const RunOptions& run) {
    MemberNamed<GameTheme>(gallery.theme);
    if (!Resources::LoadText("Langue/" + gallery.language + "_code"))
        throw DriveError("there is no language {}", gallery.language);
    const std::vector<Shot> shots = AllShots(gallery.only);
    std::vector<Job> jobs;
    for (const Shot& shot : shots)
        jobs.push_back([&](const Report& report) { TakeShot(shot, gallery, run, report); });
    jobs.push_back([&](const Report& report) { CheckPackages(gallery, report); });

    int pictures = 0;
    std::set<std::string> flaws, shown, registered;
    const auto note = [&](const std::string& where, const std::string& flaw) {
        if (flaws.insert(flaw).second)
            fmt::print("{}: {}\n", where, flaw);
    };
    RunIsolated(jobs, run.jobs, [&](size_t job, const Outcome& outcome) {
        const std::string name = job < shots.size() ? shots[job].name : "packages";
        for (const std::string& line : outcome.lines) {
            if (line.starts_with(SHOWN))
                shown.insert(line.substr(SHOWN.size()));
            else if (line.starts_with(REGISTERED))
                registered.insert(line.substr(REGISTERED.size()));
            else
                note(name, line);
        }
        if (!outcome.failure.empty())
            note(name, outcome.failure);
        pictures += job < shots.size() && outcome.failure.empty();
    });
    for (const std::string& window : registered) {
        if (!shown.contains(window))
            note("gallery", "no picture shows " + window);
    }
    fmt::print("{} pictures, {} flaws\n", pictures, flaws.size());
    return flaws.empty() && pictures > 0;
}

bool RunLook(const std::string& item, const std::filesystem::path& picture, const std::vector<std::string>& settings) {
    const ScratchFolder save;
    Player player(save.path());
    UIRoot& root = UIRoot::inst();
    root.Add<Graph>()->DrawRect(root.size(), "ground");
    if (Element* element = root.AddChild(UIPackage::CreateObject("ui://" + item))) {
        element->CenterOnRoot();
        for (const std::string& setting : settings) {
            const size_t equals = setting.find('=');
            if (equals == setting.npos ||
                !element->SetProperty(setting.substr(0, equals), {setting.substr(equals + 1)}))
                throw DriveError("cannot set {}", setting);
        }
        player.Wait(2);
        player.Screenshot(picture);
    }
    player.RequireNoErrors();
    return true;
}

} // namespace mirvel::drive
