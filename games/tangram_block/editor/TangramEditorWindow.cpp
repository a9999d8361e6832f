/*
 * Connects the tangram editor's buttons to the shared model. Confirming reads the typed stage into
 * the model, or builds a blank one if its entry holds no record. Saving writes whatever the model
 * holds then, and reports the outcome in the state field.
 */
#include "games/tangram_block/editor/TangramEditorWindow.h"

#include "UI/Tangram/TangramEditorFrame.h"
#include "framework/editing/EditorFiles.h"
#include "games/tangram_block/TangramIOManager.h"
#include "games/tangram_block/model/tangram/TangramModelProxy.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::tangram {

TangramEditorWindow::TangramEditorWindow() {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void TangramEditorWindow::OnInit() {
    WindowExtend::OnInit();
    _frmTangramEditor = content<UI::Tangram::UITangramEditorFrame>();
    _frmTangramEditor->btnConfirm->onClick.Add({this, &TangramEditorWindow::OnConfirmClick});
    _frmTangramEditor->btnSaveLevel->onClick.Add({this, &TangramEditorWindow::OnSaveLevelDataClick});
    _frmTangramEditor->btnRandomShape->onClick.Add({this, &TangramEditorWindow::RandomHandle});
}

void TangramEditorWindow::OnConfirmClick() {
    const std::optional<int> mode = ParseInt(_frmTangramEditor->txtMode->text());
    const std::optional<int> level = ParseInt(_frmTangramEditor->txtLevel->text());
    if (!mode || !level || *mode < 1)
        return;
    // Runs before LoadLevelData returns, so the references to mode and level still hold. The
    // record is taken without CheckPlayable, so that unfinished stages can be opened.
    const auto onLoaded = [&](const TangramLevelData* levelData) {
        if (!levelData)
            return StartEmptyStage(*mode, *level);
        _modelTangram.levelData = *levelData;
        ShowLoaded();
    };
    TangramIOManager::inst().LoadLevelData(GameName::TANGRAM, ModeOf(*mode), *level, {this, onLoaded});
}

void TangramEditorWindow::StartEmptyStage(int mode, int level) {
    // Without both numbers the stage loaded before stays in the model.
    const std::optional<int> lines = ParseInt(_frmTangramEditor->txtRowCount->text());
    const std::optional<int> columns = ParseInt(_frmTangramEditor->txtColCount->text());
    if (!lines || !columns)
        return;
    // Replaces the whole record: the fields not named here, such as pieces and container, start
    // empty.
    _modelTangram.levelData = {.mode = mode, .level = level, .lineCount = *lines, .columnCount = *columns};
    RandomHandle();
    ShowLoaded();
}

void TangramEditorWindow::ShowLoaded() {
    // Needs a filled levelData, so both callers assign it first.
    _frmTangramEditor->txtCurrLevel->SetText(StageKey(_modelTangram.levelData->mode, _modelTangram.levelData->level));
    _frmTangramEditor->txtEditorState->SetText("");
}

void TangramEditorWindow::RandomHandle() {
    if (const std::optional<int> shapeCount = ParseInt(_frmTangramEditor->txtShapeCount->text()))
        TangramModelProxy::inst().RandomShapeHandle(*shapeCount);
}

void TangramEditorWindow::OnSaveLevelDataClick() {
    TextField& state = *_frmTangramEditor->txtEditorState;
    const std::optional<TangramLevelData>& levelData = _modelTangram.levelData;
    if (!levelData)
        return state.SetText("保存失败！关卡数据为空！");
    // The file's key comes from the record's own mode and level, so numbers typed since the last
    // confirmation do not redirect it.
    const Result<> saved = TangramIOManager::inst().SaveLevelData(GameSltInfo::name, *levelData);
    state.SetText(saved ? Format("关卡{0}_{1}保存成功！", levelData->mode, levelData->level)
                        : EditorFiles::Outcome(saved));
}

} // namespace mirvel::tangram
