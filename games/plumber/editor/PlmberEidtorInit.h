#pragma once

#include "lobby/editor/EditorScene.h"

namespace mirvel::plumber {

// Starts the pipe game's level editor.
class PlmberEidtorInit : public EditorScene {
public:
    PlmberEidtorInit();

protected:
    void OnCreate() override;
    void OpenEditor() override;
};

} // namespace mirvel::plumber
