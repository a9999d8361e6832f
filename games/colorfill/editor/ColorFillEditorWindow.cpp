/*
 * Runs the screen on which a designer paints a level. The buttons pick a brush, change the number
 * fields, or load and save; a touch on a cell goes to the sketch, and the whole board is then
 * drawn again from it. Loading reads the four number fields, finds the level in a saved file or a
 * pack or starts an empty board, and fills the sketch before the view is rebuilt. Saving takes a
 * checked level from the sketch, so the number fields have no say in it. Messages share one label,
 * which rebuilding the board clears.
 */
#include "games/colorfill/editor/ColorFillEditorWindow.h"

#include "UI/ColorFill/ColorFillEditor.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Clock.h"
#include "games/colorfill/ColorFillLoadTool.h"
#include "games/colorfill/model/editor/ColorFillEditorTool.h"
#include "games/colorfill/view/UIColorGridRender.h"

namespace mirvel::colorfill {
namespace {

using UI::ColorFill::UIColorFillEditor;
using UI::ColorFill::UIColorGridRender;

// The room between the numbers and the brushes.
const Vec2 LARGEST_BOARD{560, 610};
// Caps the size of small boards. A board of 4 by 4 cells is 560 units wide and would fit at scale
// 1, yet it is shown at 0.8.
constexpr float LARGEST_SCALE = 0.8f;
// A level is its GameMode plus one, so the highest level stands for the mode just before DEF.
constexpr int LAST_LEVEL = ToInt(GameMode::DEF);
constexpr int LAST_STAGE = 9999;

// From 1 to `highest`.
Result<int> ReadNumber(const TextField& input, int highest) {
    const std::optional<int> number = ParseInt(input.text());
    if (!number || *number < 1 || *number > highest)
        return Fail("\"{}\" is no number from 1 to {}", input.text(), highest);
    return *number;
}

} // namespace

void ColorFillEditorWindow::OnInit() {
    WindowExtend::OnInit();
    // The wiring below and all handlers reach the widgets through this pointer, so it is set
    // before anything else is hooked up.
    _frmColorFill = content<UIColorFillEditor>();
    _frmColorFill->ListGrid->itemRenderer = {this, &ColorFillEditorWindow::RenderColorGrid};
    _frmColorFill->BtnLoad->onClick.Add({this, &ColorFillEditorWindow::OnLoadHandle});
    _frmColorFill->BtnSave->onClick.Add({this, &ColorFillEditorWindow::OnSaveHandle});
    WireColors();
    WireMarks();
    WireNumbers();
    // The sketch also starts with DRAW and NONE, so the lit button matches its brush from the
    // beginning.
    SelectBrush(*_frmColorFill->BtnColorClear, BrushState::DRAW, ColorType::NONE);
}

void ColorFillEditorWindow::WireColors() {
    using enum ColorType;
    const UIColorFillEditor& frame = *_frmColorFill;
    const std::pair<Button*, ColorType> colours[]{
        {frame.BtnColorBlack, BLACK},   {frame.BtnColorBlue, BLUE},     {frame.BtnColorCyan, CYAN},
        {frame.BtnColorGreen1, GREEN1}, {frame.BtnColorGreen, GREEN},   {frame.BtnColorOrange, ORANGE},
        {frame.BtnColorPink, PINK},     {frame.BtnColorPurple, PURPLE}, {frame.BtnColorRed, RED},
        {frame.BtnColorYellow, YELLOW}, {frame.BtnColorClear, NONE}};
    // The array ends with this call, so each handler keeps its own copy of the pair.
    for (const auto& entry : colours)
        entry.first->onTouchBegin.Add(
            {this, [this, entry] { SelectBrush(*entry.first, BrushState::DRAW, entry.second); }});
}

// These brushes pass NONE as their colour, and the sketch relies on it: a mark brush that touches
// a hole paints with the selected colour, and NONE turns the hole into an empty cell.
void ColorFillEditorWindow::WireMarks() {
    using enum BrushState;
    const UIColorFillEditor& frame = *_frmColorFill;
    const std::pair<Button*, BrushState> brushes[]{
        {frame.btnLock, SET_UN_USE},          {frame.btnGridKey1, SET_KEY},
        {frame.btnGridLock1, SET_LOCK},       {frame.btnLimitNum, SET_LIMIT_NUM},
        {frame.btnArrowUp, SET_ARROW_UP},     {frame.btnArrowDown, SET_ARROW_DOWN},
        {frame.btnArrowLeft, SET_ARROW_LEFT}, {frame.btnArrowRight, SET_ARROW_RIGHT},
        {frame.btnDownLeft, SET_DOWN_LEFT},   {frame.btnDownRight, SET_DOWN_RIGHT},
        {frame.btnLeftDown, SET_LEFT_DOWN},   {frame.btnLeftUp, SET_LEFT_UP},
        {frame.btnRightDown, SET_RIGHT_DOWN}, {frame.btnRightUp, SET_RIGHT_UP},
        {frame.btnUpLeft, SET_UP_LEFT},       {frame.btnUpRight, SET_UP_RIGHT}};
    for (const auto& entry : brushes)
        entry.first->onClick.Add({this, [this, entry] { SelectBrush(*entry.first, entry.second, ColorType::NONE); }});
}

void ColorFillEditorWindow::WireNumbers() {
    // The handlers outlive this call, so they hold the field and its limit by value. The field is
    // parsed at each click, which means typed text counts too: at a limit of 20, a step up from 20
    // gives 21 and is clamped back to 20, while a typed 25 is refused and left as it is. Stepping
    // only changes the text; OnLoadHandle acts on it.
    const auto wireStepper = [this](Element* last, Element* next, TextField* input, int highest) {
        const auto step = [this, input, highest](int change) {
            const Result<int> number = ReadNumber(*input, highest);
            if (!number)
                return Refuse(number.error());
            input->SetText(std::to_string(std::clamp(*number + change, 1, highest)));
        };
        last->onClick.Add({this, [step] { step(-1); }});
        next->onClick.Add({this, [step] { step(1); }});
    };
    const UIColorFillEditor& frame = *_frmColorFill;
    wireStepper(frame.btnLastClass, frame.BtnNextClass, frame.lblClass, LAST_LEVEL);
    wireStepper(frame.btnLastLevel, frame.BtnNextLevel, frame.lblLevel, LAST_STAGE);
    wireStepper(frame.btnLastCol, frame.BtnNextCol, frame.lblColCount, ColorFillDefine::MAX_BOARD_SIDE);
    wireStepper(frame.btnLastRow, frame.BtnNextRow, frame.lblRowCount, ColorFillDefine::MAX_BOARD_SIDE);
}

void ColorFillEditorWindow::SelectBrush(Button& button, BrushState brush, ColorType colour) {
    // The old button is switched off before the new one is switched on. In the other order, a
    // second press on the same button would leave it unlit.
    if (Button* previous = std::exchange(_selectedBrush, &button))
        previous->SetSelected(false);
    button.SetSelected(true);
    _sketch.SelectBrush(brush, colour);
}

void ColorFillEditorWindow::OnLoadHandle() {
    // All four fields are read before the sketch is touched, so a bad one changes nothing. The
    // first bad one in this order is reported.
    const Result<int> level = ReadNumber(*_frmColorFill->lblClass, LAST_LEVEL);
    const Result<int> stage = ReadNumber(*_frmColorFill->lblLevel, LAST_STAGE);
    const Result<int> columns = ReadNumber(*_frmColorFill->lblColCount, ColorFillDefine::MAX_BOARD_SIDE);
    const Result<int> rows = ReadNumber(*_frmColorFill->lblRowCount, ColorFillDefine::MAX_BOARD_SIDE);
    for (const Result<int>& number : {level, stage, columns, rows}) {
        if (!number)
            return Refuse(number.error());
    }

    const LevelData& edited = _sketch.levelData();
    // The fields are compared with the sketch, not with their former text. If 3_7 is open with 5
    // by 5 cells, asking for 3_7 with 6 rows discards the drawing for an empty board, and asking
    // for the same four numbers does nothing. A new sketch is numbered 0_0, which ReadNumber
    // cannot return, so the first load always opens a level.
    if (*level != edited.level || *stage != edited.stage) {
        // The size matters only if the level is new. A level that is found brings its own, and
        // ShowLevel writes it back into the fields.
        OpenLevel(*level, *stage, *columns, *rows);
    } else if (*columns != edited.maxCol || *rows != edited.maxRow) {
        _sketch.CreateNewLevelData(*level, *stage, *columns, *rows);
        InitList();
    }
}

void ColorFillEditorWindow::OpenLevel(int level, int stage, int columns, int rows) {
    if (ColorFillEditorTool::HasLevelFile(level, stage, GameName::COLOR_FILL)) {
        const Result<LevelData> saved = ColorFillEditorTool::ReadLevelData(level, stage, GameName::COLOR_FILL);
        // A saved file that cannot be read ends the search and leaves the sketch as it was. Going
        // on to the pack or an empty board would let the next save replace that file.
        if (!saved)
            return Refuse(saved.error());
        return OnDataLoadComplete(*saved);
    }
    // Levels count from 1 and modes from 0, so level 3 is looked up as mode 2.
    const GameMode mode = static_cast<GameMode>(level - 1);
    if (ColorFillLoadTool::HasLevelData(mode, stage, GameName::COLOR_FILL)) {
        // The loader logs an unsound level instead of calling back; showing a sound one clears this message.
        ShowTip(fmt::format("卡包中的关卡{}_{}有误，无法读取", level, stage), "alert");
        return ColorFillLoadTool::LoadLevelData(mode, stage, {this, &ColorFillEditorWindow::OnDataLoadComplete},
                                                GameName::COLOR_FILL);
    }
    Log::Info("@ColorFillEditorWindow no stage {}_{} yet: a new board", level, stage);
    _sketch.CreateNewLevelData(level, stage, columns, rows);
    ShowLevel();
    // This must follow ShowLevel, because InitList empties the label.
    ShowTip(fmt::format("新关卡{}_{}：{}列{}行的空白棋盘", level, stage, columns, rows), "ink");
}

// Saved files and pack levels both arrive here, the latter through the loader's callback.
void ColorFillEditorWindow::OnDataLoadComplete(const LevelData& level) {
    _sketch.Load(level);
    ShowLevel();
}

// The level and stage fields are not written here. They may already name another level, so
// lblIndexTip tells which one is being edited and would be saved.
void ColorFillEditorWindow::ShowLevel() {
    const LevelData& level = _sketch.levelData();
    _frmColorFill->lblColCount->SetText(std::to_string(level.maxCol));
    _frmColorFill->lblRowCount->SetText(std::to_string(level.maxRow));
    _frmColorFill->lblIndexTip->SetText(fmt::format("当前显示关卡： {}_{}", level.level, level.stage));
    InitList();
}

// The level is written under the sketch's own number. If its check fails, nothing is written and
// an earlier file stays.
void ColorFillEditorWindow::OnSaveHandle() {
    const Result<LevelData> level = _sketch.CreateLevelData();
    if (!level)
        return ShowTip("关卡数据错误!  Error : " + level.error(), "alert");
    if (const Result<> written = ColorFillEditorTool::SavaLevelData(*level, GameName::COLOR_FILL); !written)
        return ShowTip(written.error(), "alert");
    const DateTime now = Clock::Now();
    ShowTip(fmt::format("保存关卡{}-{}    ( {}:{}:{} )", level->level, level->stage, now.hour, now.minute, now.second),
            "ink");
}

void ColorFillEditorWindow::Refuse(const std::string& reason) {
    Log::Error("@ColorFillEditorWindow {}", reason);
    ShowTip(reason, "alert");
}

void ColorFillEditorWindow::ShowTip(const std::string& text, const char* colour) {
    _frmColorFill->lblSaveTip->SetText(text);
    _frmColorFill->lblSaveTip->SetColor(colour);
}

void ColorFillEditorWindow::InitList() {
    const LevelData& level = _sketch.levelData();
    const Vec2 size = Vec2(level.maxCol, level.maxRow) * static_cast<float>(ColorFillDefine::ColorFillSize);
    List& list = *_frmColorFill->ListGrid;
    // RenderColorGrid adds handlers to a view, so one kept from the last board would still hold
    // the old ones as well.
    list.DisposeChildren();
    list.SetColumnCount(level.maxCol);
    list.SetSize(size);
    // The tighter direction decides. A board of 10 columns and 12 rows measures 1400 by 1680,
    // which gives 0.4 and about 0.363, so it is shown at 0.363.
    list.SetScale(std::min({LARGEST_BOARD.x / size.x, LARGEST_BOARD.y / size.y, LARGEST_SCALE}));
    list.SetNumItems(level.cellCount());
    // Drawing looks up a child for each point, so the items have to exist by now.
    DrawAllGridColor();
    ShowTip("", "ink");
}

void ColorFillEditorWindow::RenderColorGrid(int index, Element& view) {
    // Makes a handler that passes this cell to the given sketch method and then redraws every
    // cell. One touch can empty the rest of a path and change the shape of its neighbours, so
    // redrawing the touched cell alone would not do. The end of a touch changes no cell and needs
    // no redraw.
    const auto touching = [this, index](void (LevelSketch::*touch)(int)) {
        return [this, index, touch] {
            (_sketch.*touch)(index);
            DrawAllGridColor();
        };
    };
    view.onTouchBegin.Add({this, touching(&LevelSketch::OnGridTouchBegin)});
    view.onRollOver.Add({this, touching(&LevelSketch::OnGridOver)});
    view.onTouchEnd.Add({this, [this] { _sketch.OnGridTouchEnd(); }});
}

void ColorFillEditorWindow::DrawAllGridColor() {
    // The child's position in the list equals the point's `idx`, which holds because InitList
    // makes one item per cell.
    for (const PointStruct& point : _sketch.points())
        _frmColorFill->ListGrid->GetChildAt<UIColorGridRender>(point.idx)->ShowInEditor(point, _sketch);
}

} // namespace mirvel::colorfill
