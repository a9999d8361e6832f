/*
 * Assembles the menu scene in code and wires its widgets into a MenuControl, which runs them from
 * then on. Build makes the camera, the sound manager and the canvas, then a page with the header
 * and the grid, and two hidden dialogs. The grid stays empty here: MenuControl adds the level
 * buttons from the template, and BuildLevelButton gives each its place and faces. Texts that
 * depend on the language start out empty and are filled by MenuControl::CHeckLanguage.
 */
#include "teaser/menu/MenuScene.h"

#include "engine/widgets/WidgetCanvas.h"
#include "platform/widgets/BackKeyTrap.h"
#include "teaser/SoundManager.h"
#include "teaser/TeaserScenes.h"
#include "teaser/look/Daylight.h"
#include "teaser/look/Parts.h"
#include "teaser/menu/MenuControl.h"
#include "teaser/menu/btLevel.h"
#include "teaser/page/CameraUnit.h"
#include "teaser/page/PageButtons.h"
#include "teaser/riddles/Riddles.h"

namespace mirvel::teaser {
namespace {

using namespace widgets;
using namespace Parts;

constexpr int COLUMNS = 4;
constexpr float CELL_PITCH = 148;
constexpr Vec2 CELL_SIZE{128, 124};
constexpr float CELL_RADIUS = 30;
constexpr Vec2 CHOICE_SIZE{148, 76};

Image& AddFace(SceneObject& cell, const char* name, Paint color) {
    Image& face = AddDisc(cell, name, color, {.size = CELL_SIZE});
    // Replaces the radius of 62 that AddDisc derives from the height.
    face.cornerRadius = CELL_RADIUS;
    face.edge = color.Darkened(0.85f);
    return face;
}

// It takes the next free place of the grid.
void BuildLevelButton(SceneObject& cell) {
    const int index = cell.siblingIndex();
    const int row = index / COLUMNS;
    // Columns are centred around 0 and rows go down from the top. Index 5 is column 1 of row 1, so
    // its place is (-0.5, -1.5), or (-74, -222) after the pitch of 148.
    const Vec2 place{index % COLUMNS - (COLUMNS - 1) / 2.0f, -(row + 0.5f)};
    auto& button = cell.Add<Button>();
    button.Place({.position = place * CELL_PITCH, .size = CELL_SIZE, .anchor = TOP});
    // The button itself is invisible; it takes the press, while btLevel shows either the lock face
    // or the open one.
    button.color = Color::Clear();

    auto& level = cell.Add<btLevel>();
    level.btChoiceLevel = &button;
    Image& lock = AddFace(cell, "Lock", "well");
    lock.edge = Color::Clear();
    AddIcon(lock.object(), "iconLock", 26, {0, -38}).color = "softInk/70";
    level.imLock = &lock.object();
    level.imUnlock = &AddFace(cell, "Unlock", "violet").object();
    // A child of the open face and of the same size, so it covers the violet when shown and
    // disappears along with its parent.
    level.imNewest = &AddFace(*level.imUnlock, "Newest", "yellow").object();
    level.txtnumLevel = &button.AddLabel("", 42);
}

void AddGrid(SceneObject& page, MenuControl& menu) {
    auto& view = Create<ScrollView>(page, "Scroll", {.position = {0, -176}, .size = {640, 784}});
    // Rounds up, so that a partly filled row counts: 8 levels need 2 rows, 10 need 3.
    const int rows = (menu.MaxLevel + COLUMNS - 1) / COLUMNS;
    // Anchor and pivot are both at the top, so more rows extend the grid downwards. Three rows
    // make it 3 * 148 + 24 = 468 high.
    Widget& grid = Create(view.object(), "Grid", {.size = {640, rows * CELL_PITCH + 24}, .anchor = TOP, .pivot = TOP});
    view.SetContent(grid);
    menu.parentLevel = &grid.object();

    auto& bar = Create<Scrollbar>(page, "Scrollbar", {.position = {304, -170}, .size = {8, 744}});
    bar.view = &view;
    bar.color = "well";
    bar.handleColor = "softInk";
    bar.cornerRadius = bar.size.x / 2;
    menu.scrollVertical = &bar;
}

void AddHeader(SceneObject& page, MenuControl& menu) {
    auto& back = AddIconButton(page, "Back", "iconBack", {-244, TOP_BAR_Y}).object().Add<TuskovBackBtn>();
    // The back key runs the same OnClick as the button on screen.
    page.Add<BackKeyTrap>(LayerOrder::PANELS, Action{&back, &TuskovBackBtn::OnClick});
    menu.btShowSetting = &AddIconButton(page, "Settings", "iconSettings", {244, TOP_BAR_Y});
    menu.btShowPanelADS = &AddButton(page, "Keys", "card", {.position = {0, TOP_BAR_Y}, .size = {240, 88}});
    SceneObject& keys = menu.btShowPanelADS->object();
    // Moved left to make room for the plus: the counter spans -88 to 38, and the disc starts at
    // 48.
    menu.txtKey = &AddKeyCounter(keys, {-28, 0});
    AddIcon(AddDisc(keys, "More", "green", {.position = {76, 0}, .size = {56, 56}}).object(), "iconPlus", 32);
    AddArt(page, "page/banner", {.position = {0, 328}, .size = {576, 204}});
}

// A card over a shade, with a close button that the back key presses too.
struct Dialog {
    // These refer to objects that the scene owns, so a Dialog can be dropped once the menu is
    // wired.
    SceneObject& root;
    SceneObject& card;
    Button& close;
};

Dialog AddDialog(SceneObject& canvas, const char* name, float height) {
    SceneObject& root = AddShade(canvas, name).object();
    SceneObject& card = AddCard(root, {.size = {576, height}}).object();
    // The centre of the button is 64 from the card's top and right edges: for a height of 480 it
    // is at 176, and 224 is half the width of 576 less 64.
    Button& close = AddIconButton(card, "Close", "iconClose", {224, height / 2 - 64}, "well");
    // Emitting the click runs whatever MenuControl has hooked to the button, so the back key
    // closes the dialog in the same way, sound included. The captured reference names the button
    // itself, not a local, and so outlives this function.
    root.Add<BackKeyTrap>(LayerOrder::PANELS, Action{&close, [&close] { close.onClick.Emit(); }});
    root.SetActive(false);
    return {root, card, close};
}

void AddKeyOffer(SceneObject& canvas, MenuControl& menu) {
    const Dialog dialog = AddDialog(canvas, "PanelVideos", 480);
    menu.panelVideos = &dialog.root;
    menu.btClosePanelADS = &dialog.close;
    AddArt(dialog.card, "props/key", {.position = {0, 124}, .size = {210, 112}}).object().localRotation = 15;
    menu.txtADS = &AddText(dialog.card, "Offer", "", {.position = {0, -10}, .size = {500, 96}}, {.size = 32});
    menu.btWatchVideos = &AddActionButton(dialog.card, "Watch", "iconVideo", "Watch", "yellow", {0, -146});
}

struct Choice {
    Text& caption;
    SceneObject& marker;
    Button& first;
    Button& second;
};

Choice AddChoice(SceneObject& card, const char* name, float y, const std::array<const char*, 2>& keys, bool isFirst) {
    SceneObject& row = Create(card, name, {.position = {0, y}}).object();
    // The options meet without a gap: the first spans -44 to 104, the second 104 to 252. The track
    // is centred on 104 at double width and so covers exactly both.
    const Placement first{.position = {30, 0}, .size = CHOICE_SIZE};
    const Placement second{.position = {30 + CHOICE_SIZE.x, 0}, .size = CHOICE_SIZE};
    const auto addOption = [&](const char* key, const Placement& placement) -> Button& {
        // The face is clear so that the marker shows through beneath the chosen label.
        Button& option = AddButton(row, key, Color::Clear(), placement);
        Localize(option.AddLabel(key));
        return option;
    };
    AddDisc(row, "Track", "well", {.position = {30 + CHOICE_SIZE.x / 2, 0}, .size = CHOICE_SIZE * Vec2(2, 1)});
    // A braced list is evaluated from left to right, so the marker is created after the track and
    // before both options. Keep this order, as it decides how they are stacked.
    return {AddText(row, "Caption", "", {.position = {-154, 0}, .size = {196, 64}}, {.size = 32, .align = Align::Left}),
            AddDisc(row, "Marker", "yellow", isFirst ? first : second).object(), addOption(keys[0], first),
            addOption(keys[1], second)};
}

void AddSettings(SceneObject& canvas, MenuControl& menu) {
    const Dialog dialog = AddDialog(canvas, "PanelSettings", 500);
    menu.panelSettings = &dialog.root;
    menu.btCloseSetting = &dialog.close;
    Localize(AddText(dialog.card, "Title", "Settings", {.position = {0, 186}, .size = {320, 64}}, {.size = 36}));

    // Without a sound manager both choices start as on. These two markers must be right from the
    // beginning, because MenuControl moves them only when a switch is pressed.
    const SoundManager* sounds = SoundManager::inst();
    const Choice music = AddChoice(dialog.card, "Music", 62, {"On", "Off"}, !sounds || sounds->isMusic);
    menu.txtMusic = &music.caption;
    menu.imChoiceMusic = &music.marker;
    menu.btOnMusic = &music.first;
    menu.btOffMusic = &music.second;

    const Choice sound = AddChoice(dialog.card, "Sound", -48, {"On", "Off"}, !sounds || sounds->isSound);
    menu.txtSound = &sound.caption;
    menu.imChoiceSound = &sound.marker;
    menu.btOnSound = &sound.first;
    menu.btOffSound = &sound.second;

    // The marker's start on English is provisional: MenuControl::OnStart moves it to the stored
    // language. The order of the keys matters, since the first button selects language 0 and the
    // second language 1.
    const Choice language = AddChoice(dialog.card, "Language", -158, {"English", "Turkish"}, true);
    menu.txtLanguage = &language.caption;
    menu.imChoiceLanguage = &language.marker;
    menu.btLanguage1 = &language.first;
    menu.btLanguage2 = &language.second;
}

} // namespace

void MenuScene::Build() {
    Camera& camera = CameraUnit::Create(CameraUnit::MENU_MAIN, LayerOrder::CAMERA);
    camera.background = "ground";
    // Tied to the camera's object, so the player's theme is selected again when that object is
    // destroyed.
    camera.object().Add<Daylight>();
    // Has to come before AddSettings, which reads the state of music and sound from the manager.
    SoundManager::Create();

    SceneObject& canvas = WidgetCanvas::Create("Menu", LayerOrder::PANELS).object();
    auto& menu = canvas.Add<MenuControl>();
    // Has to be set before AddGrid, which derives the height of the grid from it.
    menu.MaxLevel = Riddles::count();
    menu.levelButton = Template::Make("Level", &BuildLevelButton);

    SceneObject& page = Create(canvas, "Page", FILL).object();
    AddHeader(page, menu);
    AddGrid(page, menu);
    // The dialogs are children of the canvas rather than the page, and are added after it so that
    // they lie on top.
    AddKeyOffer(canvas, menu);
    AddSettings(canvas, menu);
}

} // namespace mirvel::teaser
