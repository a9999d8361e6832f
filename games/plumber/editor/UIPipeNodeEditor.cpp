/*
 * Shows one cell of the edited board and turns clicks into changes of the editor model. The model
 * owns the content: adding or clearing changes it first, then InitPipeUI rebuilds the views from
 * it, then a map refresh is requested.
 */
#include "games/plumber/editor/UIPipeNodeEditor.h"

#include "framework/messaging/Message.h"
#include "games/plumber/model/editor/PlumberEditorTool.h"
#include "games/plumber/view/UIPipeView.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

void UIPipeNodeEditor::ConstructFromXML() {
    UIPipeNodeEditorFields::ConstructFromXML();
    onClick.Add({this, &UIPipeNodeEditor::OnClickNode});
}

void UIPipeNodeEditor::SetIndex(int index) {
    _index = index;
    txtIndex->SetText(std::to_string(index));
}

void UIPipeNodeEditor::InitPipeUI() {
    // The member is emptied first, so no disposed view stays listed when the cell has no pipes.
    for (UIPipeView* view : std::exchange(_pipleUIs, {}))
        view->Dispose();
    if (const PipeList* cell = _editorModel.GetPipeModel(_index))
        _pipleUIs = UIPipeView::ShowCell(*this, *cell);
}

void UIPipeNodeEditor::OnClickNode() {
    // Clear mode matters just for a filled cell; an empty one gets a pipe regardless.
    if (!_editorModel.IsContainsPipe(_index))
        AddPipe();
    else if (_editorModel.isClearMode)
        ClearNode();
    else
        PlumberEditorTool::inst().RotatePipe(_index);
}

void UIPipeNodeEditor::AddPipe() {
    if (_editorModel.selectedPipe == PipeType::DEFAULT)
        return;
    CreatePipe(0);
    // The second pipe starts in another rotation than the first: half a turn for KNEED, a quarter
    // for other types.
    if (_editorModel.num == 2)
        CreatePipe(_editorModel.selectedPipe == PipeType::KNEED ? HALF_TURN : QUARTER_TURN);
    InitPipeUI();
    Message::Send(MsgType::REQUEST_REFRESH_MAP);
}

void UIPipeNodeEditor::CreatePipe(int defaultRotation) {
    const auto pipe =
        std::make_shared<PipeModel>(_editorModel.selectedPipe, _index, defaultRotation, _editorModel.color);
    _editorModel.AddPipe(pipe, _index);
}

void UIPipeNodeEditor::ClearNode() {
    _editorModel.RemovePipe(_index);
    InitPipeUI();
    Message::Send(MsgType::REQUEST_REFRESH_MAP);
}

} // namespace mirvel::UI::Plumber
