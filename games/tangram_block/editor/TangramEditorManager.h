/*
 * Opens the tangram editor's window for the editor scene and clears the tangram model when the
 * scene ends.
 */
#pragma once

#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowManager.h"
#include "games/tangram_block/model/tangram/TangramModel.h"
#include "lobby/editor/EditorScene.h"

namespace mirvel::tangram {

// Starts the tangram level editor.
class TangramEditorManager : public EditorScene {
public:
    TangramEditorManager() : EditorScene(UIPackageName::TANGRAM) {}

protected:
    void OpenEditor() override { WindowManager::Open(WindowId::TANGRAM_EDITOR); }

    void OnDestroy() override {
        // The model is a singleton and outlives the scene, so its stage is dropped here.
        TangramModel::inst().Dispose();
        EditorScene::OnDestroy();
    }
};

} // namespace mirvel::tangram
