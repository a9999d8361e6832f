#pragma once

#include "lobby/editor/EditorScene.h"

namespace mirvel::mazedash {

// Starts the swipe maze's level editor, after writing the built-in configuration to its file.
class MazeDashEditorManager : public EditorScene {
public:
    MazeDashEditorManager();

protected:
    void OpenEditor() override;

private:
    static void CreateAndSaveConfigData();
};

} // namespace mirvel::mazedash
