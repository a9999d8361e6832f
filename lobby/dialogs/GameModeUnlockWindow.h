#pragma once

#include "lobby/dialogs/UnlockDialog.h"

namespace mirvel {

struct LevelInfo;

namespace UI::Lobby {
class UIGameModeUnlockFrame;
}

// Opens all of a mode's stages for coins, or its first ones for a video.
class GameModeUnlockWindow : public UnlockDialog {
public:
    GameModeUnlockWindow(GameName gameName, GameMode gameMode, Action onSuccess, Action onFail);

protected:
    void OnInit() override;
    void CloseHandle() override;

private:
    const LevelInfo& info() const;
    FrameState ChooseLayout() const;
    void OnCoinUnlockClick();
    void OnFreeUnlockClick();
    void UnlockAllStages() const;
    void UnlockFreeStages() const;

    GameMode _gameMode;
    UI::Lobby::UIGameModeUnlockFrame* _frmUnlock = nullptr;
};

} // namespace mirvel
