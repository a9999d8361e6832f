/*
 * Connects the controls of the editor screen to the shared editor model and shows the model's
 * state again after each click. Steppers and brush buttons change only numbers and modes in the
 * model, while the command buttons act on the board through the grid, the tool classes or the
 * model. What the model answers to a test or a save goes into the tip text. A pipe that asks for a
 * refresh when it turns leads to RefreshMapInfo, which counts the whole board afresh.
 */
#include "games/plumber/editor/UIPlumberEditorFrame.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "framework/editing/EditorFiles.h"
#include "framework/messaging/Message.h"
#include "games/plumber/model/BoardFigures.h"
#include "games/plumber/model/editor/PlumberEditorTool.h"
#include "games/plumber/model/editor/PlumberSaveTool.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

void UIPlumberEditorFrame::ConstructFromXML() {
    // The controls come from the base class, so its construction has to be done before the wiring
    // uses them.
    UIPlumberEditorFrameFields::ConstructFromXML();
    WireNumbers();
    WireBrushes();
    WireCommands();
    // PipeModel::RotatePipe sends this message unless told not to, so the figures follow the turns
    // of the pipes.
    Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &UIPlumberEditorFrame::RefreshMapInfo});
    // No click has happened yet, so the starting values must be shown by hand.
    ShowSettings();
}

void UIPlumberEditorFrame::WireNumbers() {
    // The handlers keep a reference to the model's own number, not a copy, so each click works on
    // its present value. Both ends are clamped and do not wrap: at the highest length of 9, a
    // further step gives min(10, 9) and stays at 9.
    const auto wireStepper = [this](Element* last, Element* next, int& number, int lowest, int highest) {
        OnClick(last, [&number, lowest] { number = std::max(number - 1, lowest); });
        OnClick(next, [&number, highest] { number = std::min(number + 1, highest); });
    };
    wireStepper(btnLastMode, btnNextMode, _editorModel.modeNum, 1, PlumberEditorModel::MAX_MODE);
    wireStepper(btnLastLevel, btnNextLevel, _editorModel.levelNum, 1, PlumberEditorModel::MAX_LEVEL);
    // The length alone may go down to 0, which builds a grid of no cells.
    wireStepper(btnLastMap, btnNextMap, _editorModel.mapLength, 0, PlumberDefine::MAX_MAP_LENGTH);
    txtLevel->onSubmit.Add({this, &UIPlumberEditorFrame::OnTextLevelChange});
    txtLevel->onFocusOut.Add({this, &UIPlumberEditorFrame::OnTextLevelChange});
}

void UIPlumberEditorFrame::WireBrushes() {
    OnClick(btnStartNextColor, [this] { _editorModel.IncStartColorIndex(); });
    OnClick(btnStartLastColor, [this] { _editorModel.DecStartColorIndex(); });
    OnClick(btnEndNextColor, [this] { _editorModel.IncEndColorIndex(); });
    OnClick(btnEndLastColor, [this] { _editorModel.DecEndColorIndex(); });
    OnClick(startPipe, [this] { SelectBrush(PipeType::START, 1); });
    OnClick(endPipe, [this] { SelectBrush(PipeType::END, 1); });
    OnClick(straightPipe, [this] { SelectBrush(PipeType::STRAIGHT, 1); });
    OnClick(kneedPipe, [this] { SelectBrush(PipeType::KNEED, 1); });
    OnClick(tModePipe, [this] { SelectBrush(PipeType::TMODE, 1); });
    OnClick(doubleStraightPipe, [this] { SelectBrush(PipeType::STRAIGHT, 2); });
    OnClick(doubleKneedPipe, [this] { SelectBrush(PipeType::KNEED, 2); });
    // Clear mode lasts until a brush is picked, since SelectBrush switches it off.
    OnClick(btnClear, [this] { _editorModel.isClearMode = true; });
    // The shortcuts are polled at each update of the root, not raised by a key event.
    UIRoot::inst().onUpdate.Add({this, &UIPlumberEditorFrame::OnKeyDown});
}

void UIPlumberEditorFrame::WireCommands() {
    OnClick(btnCreateMap, [this] { OnCreateMapClick(); });
    OnClick(btnClearMap, [this] { OnClearMapClick(); });
    OnClick(btnTest, [this] { OnTestClick(); });
    OnClick(btnLeftTransRight, [this] { OnLeftTransRight(); });
    OnClick(btnUpTransDown, [this] { OnUpTransDown(); });
    OnClick(btnRandom, [this] { OnRandomClick(); });
    OnClick(btnRandomSP, [this] { OnRandomSPClick(); });
    OnClick(btnSaveLevel, [this] { OnSaveLevelClick(); });
    OnClick(btnInitAnswer, [this] { OnInitAnswerClick(); });
    OnClick(btnLoadAnswer, [] { PlumberEditorTool::inst().SetAnswer(); });
    OnClick(btnLoadMap, [this] { OnLoadMapClick(); });
    OnClick(btnCreateStepData, [this] { OnCreateStepData(); });
    OnClick(btnReCreateAll, [this] { ReCreateLevelInfo(); });
    OnClick(btnAnswerBatch, [this] { OnAnswerBatch(); });
    OnClick(btnMergeBatch, &PlumberSaveTool::MergeEditorData);
}

// Whatever a control has changed is shown afterwards.
void UIPlumberEditorFrame::OnClick(Element* control, std::function<void()> handler) {
    // The handler is added ahead of ShowSettings, so that the display reads the model after the
    // change. This relies on listeners running in the order they were added.
    control->onClick.Add({this, std::move(handler)});
    control->onClick.Add({this, &UIPlumberEditorFrame::ShowSettings});
}

void UIPlumberEditorFrame::ShowSettings() {
    txtMode->SetText(std::to_string(_editorModel.modeNum));
    txtLevel->SetText(std::to_string(_editorModel.levelNum));
    txtMap->SetText(std::to_string(_editorModel.mapLength));
    startPipe->ctrlColor->SetSelectedIndex(ToInt(_editorModel.startColorTemp));
    endPipe->ctrlColor->SetSelectedIndex(ToInt(_editorModel.endColorTemp));
    btnClear->SetSelected(_editorModel.isClearMode);
}

void UIPlumberEditorFrame::OnTextLevelChange() {
    // Text that is no number becomes 0, which lies below the lowest level and so takes the same
    // path as a number out of range. The model then keeps its level, and ShowSettings puts that
    // back in the field.
    const int typed = ParseInt(txtLevel->text()).value_or(0);
    if (typed >= 1 && typed <= PlumberEditorModel::MAX_LEVEL)
        _editorModel.levelNum = typed;
    else
        Log::Warning("@UIPlumberEditorFrame no stage number: {}", txtLevel->text());
    ShowSettings();
}

void UIPlumberEditorFrame::OnKeyDown() {
    // While a control has the focus, digits belong to it. Typing 12 as the level would otherwise
    // change the brush as well.
    if (UIRoot::inst().focus())
        return;
    const std::pair<Key, Element*> shortcuts[]{{Key::Digit1, straightPipe},
                                               {Key::Digit2, kneedPipe},
                                               {Key::Digit3, tModePipe},
                                               {Key::Digit4, doubleStraightPipe},
                                               {Key::Digit5, doubleKneedPipe}};
    for (const auto& [key, sample] : shortcuts) {
        // Emitting the sample's own click runs both SelectBrush and ShowSettings, just as the
        // mouse does.
        if (Input::KeyPressed(key))
            sample->Emit(sample->onClick);
    }
}

// The colour is settled before the pipe is selected: starts and ends take the colour chosen for
// them, and an ordinary pipe has its colour cleared. Leaving clear mode is part of picking a
// brush, so that the next click on an empty cell paints.
void UIPlumberEditorFrame::SelectBrush(PipeType type, int count) {
    if (type == PipeType::START)
        _editorModel.UseStartColor();
    else if (type == PipeType::END)
        _editorModel.UseEndColor();
    else
        _editorModel.ClearSelectedPipeColor(type);
    txtTip->SetText(_editorModel.SelectPipe(type, count));
    _editorModel.isClearMode = false;
}

void UIPlumberEditorFrame::OnCreateMapClick() {
    // Stepping the length changes only the model's number. The grid takes it over here, and until
    // then the two may differ.
    map->Build(_editorModel.mapLength);
}

void UIPlumberEditorFrame::OnClearMapClick() {
    map->ClearAllNodes();
    _editorModel.ClearMapInfo();
}

// Enters the cells of the grid afresh, in reading order, which is how a mirrored board finds its starts again.
void UIPlumberEditorFrame::OnTestClick() {
    StartMap starts;
    CellMap pipes;
    for (int index = 0; index < map->lstMap->numItems(); ++index) {
        // An empty cell gives null and gets no entry, so each list handed on holds at least one
        // pipe.
        if (const PipeList* cell = _editorModel.GetPipeModel(index))
            pipes[index] = *cell;
        // START is reported only for a cell that holds a pipe, so the entry was filled just above
        // and has a front. The start is the same shared pipe, not a copy.
        if (_editorModel.GetPipeType(index) == PipeType::START)
            starts[index] = pipes[index].front();
    }
    // Routes captured on the earlier arrangement must go first, or they would stand beside the new
    // ones.
    _editorModel.ClearAnswer();
    txtTip->SetText(_editorModel.UpdateMapAndTest(std::move(starts), std::move(pipes)));
}

void UIPlumberEditorFrame::OnLeftTransRight() {
    map->MirrorLeftRight();
    OnTestClick();
}

void UIPlumberEditorFrame::OnUpTransDown() {
    map->MirrorUpDown();
    OnTestClick();
}

void UIPlumberEditorFrame::OnRandomClick() {
    // The captured routes belong to the position before the shuffle, and the test that follows
    // drops them. The answer therefore has to be written out before the board is shuffled.
    PlumberEditorTool::inst().Shuffle();
    TestAfresh();
}

void UIPlumberEditorFrame::OnRandomSPClick() {
    PlumberEditorTool::inst().ShuffleSP();
    TestAfresh();
}

// Leaves exactly the routes of the present position captured.
void UIPlumberEditorFrame::TestAfresh() {
    _editorModel.ClearAnswer();
    txtTip->SetText(_editorModel.TestResult());
}

void UIPlumberEditorFrame::OnSaveLevelClick() {
    txtTip->SetText(EditorFiles::Outcome(_editorModel.CreateLevelData()));
}

void UIPlumberEditorFrame::OnInitAnswerClick() {
    // The routes have to be captured before CreateAnswerData can use them. The last step asks for
    // the stored answer of the same mode and level; if none is delivered, PlumberModel keeps the
    // one it had.
    TestAfresh();
    txtAnsewers->SetText(_editorModel.CreateAnswerData());
    LoadAnswer();
}

void UIPlumberEditorFrame::RefreshMapInfo() {
    const int taps = PlumberEditorTool::inst().AnswerStep();
    const BoardFigures figures(_editorModel);
    txtStep->SetText(std::to_string(taps));
    txtInfo->SetText(figures.Describe(taps, "\n"));
}

} // namespace mirvel::UI::Plumber
