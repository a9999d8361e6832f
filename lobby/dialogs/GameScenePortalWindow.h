#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel::UI::Lobby {

// A cover for scene loads. The toolkit's modal wait does that job, so the window table does not list this one.
class GameScenePortalWindow : public WindowExtend {
public:
    GameScenePortalWindow() { fitType = FitScreen::FullScreen; }

    void CloseSelf() { Close(); }
    void OnCloseClick() { CloseSelf(); }
};

} // namespace mirvel::UI::Lobby
