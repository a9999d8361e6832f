#pragma once

#include "framework/game/GameName.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// What the two unlock dialogs share: paying, watching a video, and giving the opener exactly one answer.
class UnlockDialog : public WindowExtend {
public:
    enum class FrameState { OnlyCoinUnlock, ShowFreeUnlock, ShowTry };

protected:
    // Either callback may be empty, and either may close every window.
    UnlockDialog(GameName gameName, Action onSuccess, Action onFail);

    void OnInit() override;
    void OnCloseBtnClick() override { Answer(_unlockFailCallback); }
    virtual void CloseHandle() { Close(); }

    // Asks the question, takes the coins and runs `unlock`; or says that the coins are too few.
    void OfferForCoins(int price, const std::string& question, Action unlock);
    void OfferForVideo(Action unlock);
    void Succeed() { Answer(_unlockSuccessCallback); }

    const GameName _gameName;

private:
    void Answer(const Action& callback);
    void OnBackMenuClick();

    Action _unlockSuccessCallback;
    Action _unlockFailCallback;
    bool _answered = false;
};

} // namespace mirvel
