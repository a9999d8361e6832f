#pragma once

#include "framework/game/GameName.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Offers another game after a win: the extension of the one just played, or one that is still unplayed.
class ExtendGameActiveWindow : public WindowExtend {
public:
    ExtendGameActiveWindow(GameName extendGameName, bool isExtend);

protected:
    void OnInit() override;
    void OnCloseBtnClick() override { TryEnterNextLevel(); }

private:
    void OnPlayRightNowClick();
    void TryEnterNextLevel();

    GameName _extendGameName;
    bool _isExtend;
};

} // namespace mirvel
