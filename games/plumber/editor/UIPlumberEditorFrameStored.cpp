// The editor's commands that work on stored stages. PlumberLoadTool delivers none, so the screen hides their buttons.

#include "engine/core/Format.h"
#include "engine/system/Files.h"
#include "framework/editing/EditorFiles.h"
#include "games/plumber/PlumberLoadTool.h"
#include "games/plumber/editor/UIPlumberEditorFrame.h"
#include "games/plumber/model/BoardFigures.h"
#include "games/plumber/model/PlumberModel.h"
#include "games/plumber/model/editor/PlumberEditorTool.h"
#include "games/plumber/model/editor/PlumberSaveTool.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

namespace {

constexpr int STAGES_IN_STATISTICS = 40;
constexpr int STAGES_SAVED_AGAIN = 39;
constexpr const char* BATCH_FOLDER = "temp";

// Makes one row of the table, with tabs between the columns. Mode 1, level 2 and 5 taps begin it
// with "1_2", then "5", then the counts.
std::string StatisticsLine(const PlumberEditorModel& model, int taps) {
    using enum PipeColor;
    // Not const, because looking up a colour that the board lacks inserts a count of 0. Each row
    // thus has the same columns, whatever colours its stage uses.
    BoardFigures figures(model);
    std::string line = fmt::format("{}_{}\t{}\t{}", model.modeNum, model.levelNum, taps, figures.Describe(taps, "\t"));
    for (const PipeColor color : {RED, BLUE, GREEN})
        line += fmt::format("\t{}_S:{}", color, figures.start[color]);
    // An end may expect a mixed colour, so the ends are listed for all six.
    for (const PipeColor color : {RED, BLUE, GREEN, PURPLE, YELLOW, CYAN})
        line += fmt::format("\t{}_E:{}", color, figures.end[color]);
    return line + "\r\n";
}

} // namespace

void UIPlumberEditorFrame::OnLoadMapClick() {
    // Clearing comes first, so that a stage without a board does not leave the previous one on
    // screen. The figures come last, when board and answer have had their chance to change.
    OnClearMapClick();
    LoadBoard();
    LoadAnswer();
    RefreshMapInfo();
}

void UIPlumberEditorFrame::LoadBoard() {
    // Reset before the request, or an earlier delivery would count for this stage. Callers read
    // the flag straight after LoadBoard, which works only if the loader calls back before it
    // returns.
    _isBoardDelivered = false;
    PlumberLoadTool::inst().LoadLevelFromRes(_editorModel.modeNum, _editorModel.levelNum,
                                             {this, &UIPlumberEditorFrame::OnLoadLevelDataCompleted});
}

void UIPlumberEditorFrame::LoadAnswer() {
    PlumberLoadTool::inst().LoadAnswerFromRes(_editorModel.modeNum, _editorModel.levelNum,
                                              {this, &UIPlumberEditorFrame::OnLoadAnswerDataCompleted});
}

void UIPlumberEditorFrame::OnLoadLevelDataCompleted(const PlumberLevelData* levelData) {
    if (!levelData)
        return txtTip->SetText("没查到该关地图");
    _isBoardDelivered = true;
    // PlumberModel is filled first and then handed to the editor model. The grid is built from the
    // editor model's length, so that step has to follow the binding.
    PlumberModel::inst().InitMap(*levelData);
    PlumberModel::inst().BindEditorMap();
    ShowSettings();
    OnCreateMapClick();
}

void UIPlumberEditorFrame::OnLoadAnswerDataCompleted(const PlumberAnswerData* answerData) {
    if (answerData)
        PlumberModel::inst().InitAnswer(*answerData);
}

// Goes through the stages in one run and overwrites the chosen mode and level, which stay at the
// last stage visited. The callback also runs for a stage whose board was not delivered.
void UIPlumberEditorFrame::LoadEachStage(int stagesPerMode, const std::function<void()>& onLoaded) {
    for (int mode = 1; mode <= PlumberEditorModel::MAX_MODE; ++mode) {
        for (int stage = 1; stage <= stagesPerMode; ++stage) {
            _editorModel.modeNum = mode;
            _editorModel.levelNum = stage;
            OnLoadMapClick();
            onLoaded();
        }
    }
}

void UIPlumberEditorFrame::OnCreateStepData() {
    PlumberEditorTool& tool = PlumberEditorTool::inst();
    std::string statistics;
    LoadEachStage(STAGES_IN_STATISTICS, [&] { statistics += StatisticsLine(_editorModel, tool.AnswerStep()); });
    txtTip->SetText(EditorFiles::Outcome(tool.CreateAnswerStepData(statistics)));
}

void UIPlumberEditorFrame::ReCreateLevelInfo() {
    LoadEachStage(STAGES_SAVED_AGAIN, [this] {
        // Without a delivered board there is only the cleared one, which must not be saved under
        // this stage's number.
        if (_isBoardDelivered)
            OnSaveLevelClick();
    });
}

void UIPlumberEditorFrame::OnAnswerBatch() {
    OnClearMapClick();
    StartRoutine(this, AnswerBatch(ListFiles(EditorFiles::root / PlumberSaveTool::FOLDER / BATCH_FOLDER, ".json")));
}

// The list is taken by value because the routine goes on after OnAnswerBatch has returned; a
// reference would then dangle.
Routine UIPlumberEditorFrame::AnswerBatch(std::vector<std::filesystem::path> files) {
    for (const std::filesystem::path& file : files) {
        const std::vector<std::string> parts = Split(file.stem().string(), '_');
        // "3_12.json" means mode 3, level 12. The size is tested first, as parts[1] may not exist.
        // One bad name ends the whole batch, though files before it are already done.
        if (parts.size() < 2 || !ParseInt(parts[0]) || !ParseInt(parts[1])) {
            Log::Error("@UIPlumberEditorFrame {} names no mode and stage", file.string());
            co_return;
        }
        _editorModel.ClearMapInfo();
        _editorModel.modeNum = *ParseInt(parts[0]);
        _editorModel.levelNum = *ParseInt(parts[1]);
        LoadBoard();
        if (_isBoardDelivered) {
            TestAfresh();
            txtAnsewers->SetText(_editorModel.CreateAnswerData());
        }
        // One file per frame lets the screen go on running during a long batch.
        co_await NextFrame();
    }
}

} // namespace mirvel::UI::Plumber
