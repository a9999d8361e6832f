/*
 * Sets up LobbyModel for development, then loads the common package and the editor's own;
 * OpenEditor runs only if both load. UIRoot owns the frame, so OnDestroy disposes of it through a
 * weak reference.
 */
#include "lobby/editor/EditorScene.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"
#include "lobby/model/LobbyModel.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

void EditorScene::OnStart() {
    LobbyModel::inst().Init4Dev();
    if (UITool::LoadUIPackage(UIPackageName::COMMON) && UITool::LoadUIPackage(_package))
        OpenEditor();
}

void EditorScene::ShowFrame(Owned<Component> frame) {
    _frame = UIRoot::inst().AddChild(std::move(frame));
}

void EditorScene::OnDestroy() {
    if (_frame)
        _frame->Dispose();
}

} // namespace mirvel
