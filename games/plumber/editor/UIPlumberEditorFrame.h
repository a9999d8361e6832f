#pragma once

#include <filesystem>

#include "UI/Plumber/PlumberEditorFrame.h"
#include "engine/loop/Routine.h"
#include "games/plumber/model/editor/PlumberEditorModel.h"

namespace mirvel::UI::Plumber {

// The level editor's one screen. A designer paints a board solved, saves its answer, shuffles it and saves the board.
class UIPlumberEditorFrame : public UIPlumberEditorFrameFields {
protected:
    void ConstructFromXML() override;

private:
    void WireNumbers();
    void WireBrushes();
    void WireCommands();
    void OnClick(Element* control, std::function<void()> handler);
    void ShowSettings();

    void OnTextLevelChange();
    void OnKeyDown();
    void SelectBrush(plumber::PipeType type, int count);

    void OnCreateMapClick();
    void OnClearMapClick();
    void OnTestClick();
    void OnLeftTransRight();
    void OnUpTransDown();
    void OnRandomClick();
    void OnRandomSPClick();
    void TestAfresh();
    void OnSaveLevelClick();
    void OnInitAnswerClick();
    void RefreshMapInfo();

    // The work on stored stages, in UIPlumberEditorFrameStored.cpp.
    void OnLoadMapClick();
    void LoadBoard();
    void LoadAnswer();
    void OnLoadLevelDataCompleted(const plumber::PlumberLevelData* levelData);
    void OnLoadAnswerDataCompleted(const plumber::PlumberAnswerData* answerData);
    void LoadEachStage(int stagesPerMode, const std::function<void()>& onLoaded);
    void OnCreateStepData();
    void ReCreateLevelInfo();
    void OnAnswerBatch();
    Routine AnswerBatch(std::vector<std::filesystem::path> files);

    plumber::PlumberEditorModel& _editorModel = plumber::PlumberEditorModel::inst();
    bool _isBoardDelivered = false; // By the latest request for a stored one.
};

} // namespace mirvel::UI::Plumber
