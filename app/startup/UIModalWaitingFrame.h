#pragma once

#include "UI/Preload/ModalWaitingFrame.h"
#include "engine/loop/Routine.h"

namespace mirvel::UI::Preload {

// Covers the screen while a scene loads, and takes itself away once the start scene, the lobby or a game is there.
class UIModalWaitingFrame : public UIModalWaitingFrameFields {
public:
    // Draws the two halves apart, then closes the wait.
    Routine PlayStartEffect();

protected:
    void ConstructFromResource() override;

private:
    void OnAddedToStage();
    void OnRemovedFromStage();
    void OnActiveSceneChanged(const std::string& previousScene, const std::string& changedScene);
    void CloseWait();
};

} // namespace mirvel::UI::Preload
