/*
 * Supplies EditorScene with the pipe game's package, its UI bindings and the editor frame to show.
 */
#include "games/plumber/editor/PlmberEidtorInit.h"

#include "UI/Plumber/PlumberBinder.h"
#include "framework/loading/UIPackageName.h"
#include "games/plumber/editor/UIPlumberEditorFrame.h"
#include "games/plumber/model/PlumberTool.h"

namespace mirvel::plumber {

PlmberEidtorInit::PlmberEidtorInit() : EditorScene(UIPackageName::PLUMBER) {}

void PlmberEidtorInit::OnCreate() {
    UI::Plumber::PlumberBinder::BindAll();
}

void PlmberEidtorInit::OpenEditor() {
    // Init comes first, so the tool is set up before the frame is created.
    PlumberTool::inst().Init();
    ShowFrame(UI::Plumber::UIPlumberEditorFrame::CreateInstance());
}

} // namespace mirvel::plumber
