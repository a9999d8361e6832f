#pragma once

#include "UI/Plumber/PipeNodeEditor.h"
#include "games/plumber/model/editor/PlumberEditorModel.h"

namespace mirvel::UI::Plumber {

class UIPipeView;

// One cell of the editor's board. A click paints it with the brush when it is empty, and else turns or clears it.
class UIPipeNodeEditor : public UIPipeNodeEditorFields {
public:
    void SetIndex(int index);
    // Shows what the board holds in this cell.
    void InitPipeUI();
    void ClearNode();

protected:
    void ConstructFromXML() override;

private:
    void OnClickNode();
    void AddPipe();
    void CreatePipe(int defaultRotation);

    plumber::PlumberEditorModel& _editorModel = plumber::PlumberEditorModel::inst();
    int _index = 0;
    std::vector<UIPipeView*> _pipleUIs;
};

} // namespace mirvel::UI::Plumber
