#pragma once

#include "engine/core/Owner.h"
#include "framework/windows/WindowId.h"
#include "games/colorfill/model/PathModel.h"

namespace mirvel::colorfill {

// A game's entry object, kept by GameManager: it puts the selected level into the model and opens the window.
// When the level is refused it opens nothing, and GameManager takes the player back to the lobby.
class PathGameMain : public Owner {
public:
    void LoadData();

protected:
    PathGameMain(PathModel& model, const char* package, WindowId window)
        : _model(model), _package(package), _window(window) {}

private:
    void OnLoadLevelDataCompleted(const LevelData& levelData);
    void LoadUI();
    void ShowMainWindow();

    PathModel& _model;
    const char* _package;
    WindowId _window;
};

class ColorFillMain : public PathGameMain {
public:
    ColorFillMain();
};

class FillOneLineMain : public PathGameMain {
public:
    FillOneLineMain();
};

} // namespace mirvel::colorfill
