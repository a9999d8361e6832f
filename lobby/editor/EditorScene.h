#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/toolkit/core/Component.h"

namespace mirvel {

// The start object of a level editor's scene, which runs without the lobby (`mirvel --scene NAME`).
// It loads the catalogue and the UI packages, and then has the editor open its screen.
class EditorScene : public Behaviour {
protected:
    explicit EditorScene(std::string package) : _package(std::move(package)) {}

    // Opens a window, or hands a frame to ShowFrame.
    virtual void OpenEditor() = 0;
    // The frame stays on screen for as long as the scene lives.
    void ShowFrame(Owned<Component> frame);

    void OnStart() override;
    void OnDestroy() override;

private:
    std::string _package;
    Weak<Component> _frame;
};

} // namespace mirvel
