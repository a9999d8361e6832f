#include "UI/Sudoku/Candidate.h"
#include "engine/core/Format.h"
#include "engine/loop/Layer.h"
#include "engine/system/Prefs.h"
#include "engine/system/Resources.h"
#include "engine/widgets/ScrollView.h"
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

// A line is higher than its letters, so lines may reach this far (in ems) past an edge above and below.
constexpr float LINE_SLACK_EM = 0.15f;
// How far letters may reach past an edge across, in screen units.
constexpr float EDGE_TOLERANCE = 1;

// The sides of an area that cut off what runs past them.
struct Edges {
    bool across = true, upDown = true;
};

// True when some of the lines show in the area and some reach out of it on a side that cuts. Lines wholly
// outside are hidden, as what a list has scrolled away or a panel that waits off the screen.
bool RunsPast(const Rect& lines, const Rect& area, Edges edges, float em) {
    const float slack = em * LINE_SLACK_EM;
    return lines.Overlaps(area) &&
           ((edges.across && (lines.x < area.x - EDGE_TOLERANCE || lines.right() > area.right() + EDGE_TOLERANCE)) ||
            (edges.upDown && (lines.y < area.y - slack || lines.bottom() > area.bottom() + slack)));
}

// What a list scrolls along is only scrolled away, by its own edges and by the screen's; across, it is cut.
Edges Without(Edges edges, bool scrolls, bool vertically) {
    if (scrolls && vertically)
        edges.upDown = false;
    else if (scrolls)
        edges.across = false;
    return edges;
}

// Past its own box is Overflows; this is past the screen and the parents that clip it.
void CheckEdges(Element& element, const Rect& lines, float em, const std::string& text, const Report& report) {
    Edges screen;
    for (const Component* parent = element.parent(); parent; parent = parent->parent()) {
        const ScrollPane* pane = parent->scrollPane();
        const bool vertically = pane && pane->axis() == ScrollAxis::Vertical;
        if (parent->clipped && RunsPast(lines, parent->RootBounds(), Without({}, pane, vertically), em))
            report(fmt::format("{} runs past {}: {}", PathOf(element), PathOf(*parent), text));
        screen = Without(screen, pane, vertically);
    }
    if (RunsPast(lines, Rect::At({}, UIRoot::inst().size()), screen, em))
        report(fmt::format("{} runs past the screen: {}", PathOf(element), text));
}

// The same for a text of a scene, whose screen has y up.
void CheckSceneEdges(const widgets::Text& text, const Report& report) {
    if (text.text.empty())
        return;
    const Rect own = text.rect();
    const TextLayout::Ref layout = text.layout();
    const Affine fromTopLeft{{1, 0}, {0, -1}, {own.x, own.y + own.height}};
    const Affine toScreen = Screen::FLIP_Y * text.object().localToWorld() * fromTopLeft;
    const Rect lines = toScreen.Bounds(
        Rect::At(layout->OriginIn(Rect::At({}, own.size()), text.style.align, text.valign), layout->size()));
    const float em = text.style.size * ScaleOf(toScreen);
    const std::string path = text.object().path();
    Edges screen;
    for (const SceneObject* parent = text.object().parent(); parent; parent = parent->parent()) {
        const widgets::Widget* widget = parent->Get<widgets::Widget>();
        const bool scrolls = parent->Get<widgets::ScrollView>();
        if (widget && widget->clipsChildren &&
            RunsPast(lines, Screen::FLIP_Y.Bounds(widget->screenRect()), Without({}, scrolls, true), em))
            report(fmt::format("{} runs past {}: {}", path, parent->path(), text.text));
        screen = Without(screen, scrolls, true);
    }
    if (RunsPast(lines, Rect::At({}, Screen::SIZE), screen, em))
        report(fmt::format("{} runs past the screen: {}", path, text.text));
}

// What shows a button that takes touches. An entrance that waits for its offer, untouchable and empty, is none.
bool IsControl(Element& element) {
    bool control = false;
    VisitShown(element, [&](Element& inside) { control = control || (inside.As<Button>() && inside.touchable()); });
    return control;
}

// The heading of a window, a dialog or a bar; not a button's own title.
bool IsWindowTitle(const Element& element) {
    static const std::set<std::string, std::less<>> TITLES{"title", "txtTitle", "lblTitle"};
    return TITLES.contains(element.name) && element.parent() && !element.parent()->As<Button>();
}

// A title stays this far (in ems) clear of the controls beside it, or it crowds them.
constexpr float TITLE_CLEARANCE_EM = 0.5f;

void CheckTitle(Element& title, const Rect& lines, float em, const std::string& text, const Report& report) {
    const float clearance = em * TITLE_CLEARANCE_EM;
    const Rect room{lines.x - clearance, lines.y, lines.width + 2 * clearance, lines.height};
    for (Element* beside : title.parent()->children()) {
        // What lies wholly around the title is its ground, or a layer over the whole; neither is beside it.
        const Rect box = beside->RootBounds();
        const Rect own = title.RootBounds();
        const bool around =
            box.x <= own.x && box.y <= own.y && box.right() >= own.right() && box.bottom() >= own.bottom();
        if (beside == &title || around || !beside->IsShown() || !IsControl(*beside))
            continue;
        if (room.Overlaps(box)) {
            const float gap = std::max(box.x - lines.right(), lines.x - box.right());
            report(fmt::format("{} crowds {}, {:.0f} from it: {}", PathOf(title), PathOf(*beside), gap, text));
        }
    }
}

void CheckScreen(const Report& report) {
    VisitShown(UIRoot::inst(), [&](Element& element) {
        auto* field = element.As<TextField>();
        if (!field)
            return;
        CheckText(PathOf(element), field->text(), *field->layout(), field->Overflows(), report);
        if (!IsSudokuNote(element))
            CheckLetters(PathOf(element), field->text(), *field->layout(), ScaleOf(element.ToRoot()), report);
        if (field->text().empty())
            return;
        const Rect lines = element.ToRoot().Bounds(field->TextBox());
        const float em = field->fontSize() * ScaleOf(element.ToRoot());
        CheckEdges(element, lines, em, field->text(), report);
        if (IsWindowTitle(element))
            CheckTitle(element, lines, em, field->text(), report);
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
            CheckSceneEdges(*text, report);
        }
    }
    for (const std::string& source : LangueModel::inst().untranslated())
        report("a text of the code is untranslated: " + source);
}

} // namespace

std::vector<std::string> ScreenFlaws() {
    std::vector<std::string> flaws;
    CheckScreen([&](const std::string& flaw) { flaws.push_back(flaw); });
    return flaws;
}

namespace {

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
