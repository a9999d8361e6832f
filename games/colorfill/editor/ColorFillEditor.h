/*
 * Gives the shared editor scene its package and the window to open, COLORFILL_EDIT, which is
 * opened without constructor values.
 */
#pragma once

#include "framework/loading/UIPackageName.h"
#include "framework/windows/WindowManager.h"
#include "lobby/editor/EditorScene.h"

namespace mirvel::colorfill {

// Starts the snake game's level editor.
class ColorFillEditor : public EditorScene {
public:
    ColorFillEditor() : EditorScene(UIPackageName::COLOR_FILL) {}

protected:
    void OpenEditor() override { WindowManager::Open(WindowId::COLORFILL_EDIT); }
};

} // namespace mirvel::colorfill
