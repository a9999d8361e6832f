#pragma once

#include "engine/loop/Routine.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// The start picture. It loads the shared packages, sends for the lobby and covers it until the platform services
// have had their moment: one second after THIRD_INITILIZED, or at the latest ten seconds after LOBBY_SHOW.
// When a package cannot be loaded, it stays.
class PreloadWindow : public WindowExtend {
public:
    PreloadWindow() { fitType = FitScreen::FullScreen; }

protected:
    void OnInit() override;

private:
    static constexpr int PRELOAD_COUNT = 2;

    void InitControl();
    void LoadUiRes();
    void OnLoadUiResComplete();
    void OnLobbyShow();
    void OnThirdInitialized();
    Routine FinishAfterPause();
    void PreloadFinish();

    int _loadCount = 0;
};

} // namespace mirvel
