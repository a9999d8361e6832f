/*
 * Builds the level maker's screen in code and registers it, with the cell template, under the
 * names that CreateMoonieLevel uses. BuildScene puts the maker component on the page and then
 * hands it the widgets it works with; the component adds the click handlers itself in OnStart.
 * Small helpers give the controls a common look.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/WidgetCanvas.h"
#include "games/escape_moonie/editor/CreateMoonieLevel.h"

namespace mirvel::moonie {
namespace {

using namespace widgets;

// The screen in the maker's own units, whose origin is in the middle.
constexpr Vec2 CANVAS_SIZE{1080, 1917};
// Spans y from 920 down to -340. The status line follows from -370 to -470, and the first row of
// controls begins at -486.
constexpr Placement MAP_ROOM{.position = {0, 290}, .size = {1020, 1260}};
constexpr Placement STATUS_LINE{.position = {0, -420}, .size = {980, 100}};
constexpr float FONT_SIZE = 44;
constexpr float CORNER_RADIUS = 36;

// The controls stand in a grid of three by three.
Placement ControlAt(int column, int row) {
    // Column 2, row 1 gives x = 340 and y = -676. Steps of 340 and 136 leave 28 units between
    // neighbours both ways.
    return {.position = {-340 + 340 * column, -540 - 136 * row}, .size = {312, 108}};
}

Button& AddButton(SceneObject& page, std::string name, std::string label, Paint color, const Placement& placement) {
    Button& button = Create<Button>(page, std::move(name), placement);
    button.color = color;
    button.edge = color.Darkened(0.8f);
    button.cornerRadius = CORNER_RADIUS;
    button.AddLabel(std::move(label), FONT_SIZE, "navy");
    return button;
}

InputField& AddField(SceneObject& page, std::string name, std::string prompt, const Placement& placement) {
    InputField& field = Create<InputField>(page, std::move(name), placement);
    field.color = "well";
    field.cornerRadius = CORNER_RADIUS;
    field.placeholder = std::move(prompt);
    field.fontSize = FONT_SIZE;
    return field;
}

Text& AddText(SceneObject& parent, std::string name, const Placement& placement) {
    Text& text = Create<Text>(parent, std::move(name), placement);
    text.style.size = FONT_SIZE;
    text.style.align = Align::Center;
    return text;
}

void BuildScene() {
    WidgetCanvas& canvas = WidgetCanvas::Create("Maker", Layer::TOOLKIT_ORDER + 1);
    canvas.referenceResolution = CANVAS_SIZE;
    SceneObject& page = canvas.object();
    auto& maker = page.Add<CreateMoonieLevel>();
    Create<Image>(page, "Ground", FILL).color = "ground";

    Image& room = Create<Image>(page, "Room", MAP_ROOM);
    room.color = "well";
    // MapPar hangs directly under the room, because FitMap takes the height to fit into from
    // MapPar's parent.
    maker.MapPar = &Create(room.object(), "MapPar");
    Text& emptyNote = AddText(room.object(), "SetMapBG", FILL);
    emptyNote.text = "Create a lattice of X by Y cells, its ring of walls included, or load stage Y of chapter X.";
    // Shown until the first lattice is built; CreateMap then hides it.
    maker.SetMapBG = &emptyNote;
    maker.TextLog = &AddText(page, "TextLog", STATUS_LINE);

    maker.Field_X = &AddField(page, "Field_X", "X", ControlAt(0, 0));
    maker.Field_Y = &AddField(page, "Field_Y", "Y", ControlAt(1, 0));
    maker.CreateMapBtn = &AddButton(page, "CreateMapBtn", "Create", "yellow", ControlAt(2, 0));
    maker.SetPlayerBtn = &AddButton(page, "SetPlayerBtn", "Mark start", "white", ControlAt(0, 1));
    maker.FindPathBtn = &AddButton(page, "FindPathBtn", "Find path", "white", ControlAt(1, 1));
    maker.LoadLevelBtn = &AddButton(page, "LoadLevelBtn", "Load", "yellow", ControlAt(2, 1));
    // The prompt shows the form that the load button builds from X and Y.
    maker.LevelName = &AddField(page, "LevelName", "Name: 3_12", ControlAt(1, 2));
    maker.SaveLevelBtn = &AddButton(page, "SaveLevelBtn", "Save", "green", ControlAt(2, 2));
}

// CreateMap fetches the Button from the instance itself, so it has to sit on the template's root.
// Place, size and colour are set after that.
void BuildCell(SceneObject& cell) {
    cell.Add<Button>().cornerRadius = CORNER_RADIUS / 3;
}

} // namespace

void CreateMoonieLevel::Register() {
    Scenes::Register(SCENE, &BuildScene);
    Template::Register(CELL_TEMPLATE, &BuildCell);
}

} // namespace mirvel::moonie
