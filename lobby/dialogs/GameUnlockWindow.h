#pragma once

#include "lobby/dialogs/UnlockDialog.h"

namespace mirvel {

enum class UnlockState;
enum class UnlockType;

// Opens a whole game for coins, or puts it on trial for a video, or lets the player into a running trial.
class GameUnlockWindow : public UnlockDialog {
public:
    GameUnlockWindow(GameName gameName, Action onSuccess, Action onFail);

protected:
    void OnInit() override;

private:
    FrameState ChooseLayout() const;
    void OnCoinUnlockClick();
    void OnFreeUnlockClick();
    void Unlock(UnlockState state, UnlockType reason) const;
};

} // namespace mirvel
