#pragma once

#include "framework/game/GameName.h"
#include "framework/windows/WindowExtend.h"

namespace mirvel {

namespace UI::Lobby {
class UIGameModeFrame;
class UIGameModeRender;
} // namespace UI::Lobby

// The modes of the selected game, with a switch to its extension. Every way out slides the rows away first.
class GameModeWindow : public WindowExtend {
public:
    enum class LockState { Unlock, Lock, CanTry };

    // The list scrolls to that mode.
    explicit GameModeWindow(GameMode gameMode);

protected:
    void OnInit() override;

private:
    using Row = UI::Lobby::UIGameModeRender;

    void InitModel();
    void InitView();
    void InitControl();

    void ShowGame(GameName game);
    void RefreshExtendBtn();
    void RenderGameModeList(int index, Element& item);
    // Null unless that game is listed and has the mode.
    Row* FindRow(GameName game, GameMode mode) const;
    std::vector<Row*> rows() const;

    void PlayInit();
    void TryPlayAllPass();
    void TryPlayUnlock();
    // Closes the window and then runs the follow-up, which therefore has no owner.
    void FadeOut(Action calleeEnd);

    void OnBasicBtnClick() { ShowGame(_basicGame); }
    void OnExtendBtnClick();
    void ChangeToExtendGame() { ShowGame(_extendGame); }
    void OnGameModelListClickItem(UIEvent& event);
    void OnModeUnlocked(GameMode mode);
    void LeaveForStages(GameMode mode);
    void OnBackHandle();
    void OnBackMenuClick();

    GameMode _initMode;
    GameName _basicGame{};
    GameName _extendGame{}; // The basic game when there is none.
    UI::Lobby::UIGameModeFrame* _frmGameMode = nullptr;
};

} // namespace mirvel
