#pragma once

#include "engine/widgets/Button.h"

namespace mirvel {

// Makes the button on its object quit the app, after a question on channels that want one.
// The question is a child of the object, on a canvas of its own above the rest of the app.
class QuitBtn : public Behaviour {
protected:
    void OnStart() override;

private:
    void BuildExitView();
    void OnPop();
    void HideExitView() { _exitView->SetActive(false); }

    SceneObject* _exitView = nullptr;
};

} // namespace mirvel
