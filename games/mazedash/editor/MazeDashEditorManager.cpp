/*
 * Prepares the maze's editor: picks the folder, writes the built-in config, reads it back into the
 * shared model and opens the editor window.
 */
#include "games/mazedash/editor/MazeDashEditorManager.h"

#include "engine/core/Log.h"
#include "framework/editing/EditorFiles.h"
#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowManager.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "games/mazedash/model/MazeDashModel.h"

namespace mirvel::mazedash {

MazeDashEditorManager::MazeDashEditorManager() : EditorScene(UIPackageName::MAZE_DASH) {}

void MazeDashEditorManager::OpenEditor() {
    // Without an editor root the folder is left as it was.
    if (!EditorFiles::root.empty())
        MazeDashFiles::SetFolder(EditorFiles::root / EditorFiles::StageFolder("MazeDash"));
    // Runs at each opening, so changes made by hand to the saved config are overwritten. If saving
    // fails, that is only logged, and the load below decides whether the editor opens.
    CreateAndSaveConfigData();
    Result<MazeDashConfigData> config = MazeDashFiles::LoadConfigData();
    if (!config)
        return Log::Error("@MazeDashEditorManager {}", config.error());
    MazeDashModel::inst().configData = std::move(*config);
    WindowManager::Open(WindowId::MAZE_DASH_EDITOR);
}

void MazeDashEditorManager::CreateAndSaveConfigData() {
    if (const Result<> saved = MazeDashFiles::SaveConfigData(MazeDashConfigData::BuiltIn()); !saved)
        Log::Error("@MazeDashEditorManager {}", saved.error());
}

} // namespace mirvel::mazedash
