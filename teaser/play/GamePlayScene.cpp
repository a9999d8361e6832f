/*
 * Builds the play scene in code: camera, sound, controller and a canvas with the play, tips and
 * complete panels. The panels store their widgets in GameControllers and UiControllers, and their
 * buttons call methods of those two. The tips and complete panels start hidden. All the wiring is
 * done here, before the controller's OnStart needs it.
 */
#include "teaser/play/GamePlayScene.h"

#include "engine/widgets/WidgetCanvas.h"
#include "platform/widgets/BackKeyTrap.h"
#include "teaser/SoundManager.h"
#include "teaser/TeaserScenes.h"
#include "teaser/look/Daylight.h"
#include "teaser/look/Effects.h"
#include "teaser/look/Parts.h"
#include "teaser/play/GameControllers.h"
#include "teaser/play/QuestionManagers.h"
#include "teaser/play/UiControllers.h"
#include "teaser/text/FileControl.h"

namespace mirvel::teaser {
namespace {

using namespace widgets;
using namespace Parts;

constexpr int COUNT_LABELS = 16;
constexpr Placement QUESTION{.position = {0, 376}, .size = {576, 132}};
// Shared with the Next button, which therefore lies in the same row as the lower buttons.
constexpr float BOTTOM_BAR_Y = -484;

// For as long as the panel shows.
void BindBackKey(SceneObject& panel, Action onBack) {
    panel.Add<BackKeyTrap>(LayerOrder::PANELS, std::move(onBack)).trapsOtherKeys = false;
}

void AddBars(SceneObject& panel, GameControllers& game, UiControllers& ui) {
    // The Home button and the back key run the same action.
    const Action goHome{&game, &GameControllers::Btn_BackHome};
    AddIconButton(panel, "Home", "iconHome", {-244, TOP_BAR_Y}).onClick.Add(goHome);
    BindBackKey(panel, goHome);
    ui.txt_Level = &AddText(panel, "Level", "", {.position = {0, TOP_BAR_Y}, .size = {240, 64}}, {.color = "softInk"});
    // GetKey writes to this label from the controller's OnStart, so it must be set while building.
    game.txtKey =
        &AddKeyCounter(AddDisc(panel, "Keys", "well", {.position = {212, TOP_BAR_Y}, .size = {152, 64}}).object());

    AddIconButton(panel, "Reload", "iconReset", {-150, BOTTOM_BAR_Y})
        .onClick.Add({&game, &GameControllers::Btn_Reload});
    AddIconButton(panel, "Hint", "iconHint", {0, BOTTOM_BAR_Y}, "yellow")
        .onClick.Add({&game, &GameControllers::Btn_Tips});
    Button& skip = AddIconButton(panel, "Skip", "controls/icon_skip", {150, BOTTOM_BAR_Y});
    skip.onClick.Add({&game, &GameControllers::WatchVideosADS});
    // A child of the button, so it moves and hides with it.
    AddIcon(AddDisc(skip.object(), "Badge", "green", {.position = {40, 34}, .size = {52, 36}}).object(), "iconVideo",
            30);
}

void AddPlayPanel(SceneObject& canvas, GameControllers& game, UiControllers& ui) {
    SceneObject& panel = Create(canvas, "Play", FILL).object();
    // EffectCheck also uses this panel as the parent of the right and wrong effects.
    ui._panelGamePlay = &panel;
    ui.txt_Question = &AddText(panel, "Question", "", QUESTION, {.size = 34});
    ui.txt_Question->object().Add<QuestionManagers>();
    // Above the question, so that a dragged text never covers a button.
    AddBars(panel, game, ui);
    // Labels count from 1 but the list from 0, so label 1 is at index 0 and label 16 at index 15.
    for (int number = 1; number <= COUNT_LABELS; ++number)
        ui._arrTextShowCountNum.emplace_back(&CountLabel::Create(panel, number));
}

// Its button lies below the picture, because a press on a widget still picks what is under it.
void AddTipsPanel(SceneObject& canvas, UiControllers& ui) {
    Image& shade = AddShade(canvas, "Tips");
    shade.color = "shade/35";
    SceneObject& panel = shade.object();
    ui._panelTips = &panel;
    // Measured from its centre, the card spans -542 to -202 and so covers the row of lower buttons
    // at -484.
    SceneObject& card = AddCard(panel, {.position = {0, -372}, .size = {608, 340}}).object();
    AddArt(card, "animals/owl_awake", {.position = {-206, -6}, .size = {160, 192}});
    ui.txt_Tips =
        &AddText(card, "Tip", "", {.position = {84, 52}, .size = {390, 196}}, {.size = 30, .align = Align::Left});
    const Action close{&ui, &UiControllers::UI_OnCloseTips};
    Button& button = AddTextButton(card, "Close", "GotIt", "green", {.position = {166, -102}, .size = {228, 88}});
    Localize(LabelOf(button));
    button.onClick.Add(close);
    // A second listener on the same click; the back key runs only the close action, without this
    // sound.
    button.onClick.Add(&SoundManager::PlayClick);
    BindBackKey(panel, close);
    panel.SetActive(false);
}

// It leaves the solved picture in view.
void AddCompletePanel(SceneObject& canvas, GameControllers& game, UiControllers& ui) {
    Image& cover = AddShade(canvas, "Complete");
    // The cover is clear and not left out, because the panel is its object.
    cover.color = Color::Clear();
    SceneObject& panel = cover.object();
    ui._panelCompleteLv = &panel;
    AddArt(panel, "controls/right", {.position = {0, 474}, .size = {124, 124}});
    Localize(AddText(panel, "Praise", "Solved", {.position = {0, 360}, .size = {576, 80}}, {.size = 52}));
    Effects::AddConfetti(panel, {0, 440});
    // Btn_OnPlay stores the win and loads a fresh play scene, so this panel needs no code to close
    // it.
    AddActionButton(panel, "Next", "iconNext", "Next", "green", {0, BOTTOM_BAR_Y})
        .onClick.Add({&game, &GameControllers::Btn_OnPlay});
    // No action is given here, so leaving goes through Next.
    BindBackKey(panel, nullptr);
    panel.SetActive(false);
}

} // namespace

// Takes over the list of levels, whose order is the order of play: the stored level number is an
// index into it.
void GamePlayScene::Build(std::vector<Template::Ref> levels) {
    SceneObject& camera = SceneObject::Create("GamePlayCamera");
    camera.Add<Camera>(LayerOrder::CAMERA).background = "ground";
    camera.Add<Daylight>();
    SoundManager::Create();
    SceneObject::Create("FileControl").Add<FileControl>();

    auto& game = SceneObject::Create("GameControllers").Add<GameControllers>();
    // Must be filled before OnStart, which limits the stored level by the size of this list and
    // makes the level from it.
    game._ArrLevel = std::move(levels);
    // The controller makes a new effect from these templates for each press or verdict that
    // counts.
    game._effectTouch = Template::Make("TouchEffect", &Effects::Touch);
    game._effectRight = Template::Make("RightEffect", &Effects::Right);
    game._effectWrong = Template::Make("WrongEffect", &Effects::Wrong);

    SceneObject& canvas = WidgetCanvas::Create("GamePlay", LayerOrder::PANELS).object();
    // Added ahead of the panels, because building them fills its fields.
    auto& ui = canvas.Add<UiControllers>();
    // The order matters: a later sibling lies above an earlier one, so the tips and complete
    // panels cover the play panel.
    AddPlayPanel(canvas, game, ui);
    AddTipsPanel(canvas, ui);
    AddCompletePanel(canvas, game, ui);
}

} // namespace mirvel::teaser
