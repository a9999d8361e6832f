/*
 * Shows one game as a tile and leads a tap on it into the game. The stored game drives everything:
 * it is set with the tile's content, read again on each progress message, and empty on the closing
 * tile, which blocks its touches. A tap on an unlocked game waits for the delayed tap, while a
 * locked one opens the unlock dialog, whose success continues on the same path. From there the way
 * goes straight into the first stage or through a fade to the mode list.
 */
#include "lobby/home/UIGameRender.h"

#include "UI/Lobby/GameImg.h"
#include "engine/core/Format.h"
#include "framework/config/GlobalData.h"
#include "framework/messaging/Message.h"
#include "lobby/flow/GotoManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/home/DelayedTap.h"
#include "lobby/home/LobbyAniDef.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/StageModel.h"
#include "platform/ads/ADManager.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr float TOTAL_LABEL_SHIFT = -20;

// These games are reached only through the mode list of their base game.
constexpr std::array GAMES_WITHOUT_TILE{GameName::ONE_LINE_CURVE, GameName::ESCAPE, GameName::FOLDING_BLOCKS};

// Sums stages and modes over several games, so that a tile can show a base game and its extension
// as one.
struct Tally {
    void Add(const GameBrief& brief) {
        passedStages += LobbyModel::inst().FetchPassCount(brief.name);
        stages += brief.totalNum;
        passedModes += LobbyModel::inst().FetchPassModeCount(brief.name);
        modes += static_cast<int>(brief.arrInfos.size());
    }

    int passedStages = 0;
    int stages = 0;
    int passedModes = 0;
    int modes = 0;
};

} // namespace

void UIGameRender::ConstructFromResource() {
    UIGameRenderFields::ConstructFromResource();
    // Shifted here and not in UpdateInfo, which runs repeatedly and would move the label another
    // 20 to the left each time.
    lblLevels->SetX(lblLevels->x() + TOTAL_LABEL_SHIFT);
    onClick.Add({this, &UIGameRender::OnStageClick});
    Message::AddListener(MsgType::LB_GAME_INFO_UPDATE, {this, &UIGameRender::OnGameInfoUpdate});
}

void UIGameRender::UpdateInfo(const GameBrief& info) {
    _game = info.name;
    name = EnumName(info.name);
    lblName->SetText(LobbyUtils::GetGameName(info.name));
    ctrlStatus->SetSelectedIndex(ToInt(info.name));
    groupExtend->SetVisible(info.HasExtension());
    imgExtend->ctrlGame->SetSelectedIndex(ToInt(info.extendGame));
    lastPlayLabel->SetVisible(info.Covers(LobbyModel::inst().GetLastGame()));
    txtUnlockLevel->SetText(std::to_string(info.unlockLevel));
    ShowProgress(info);
    UpdateUnlockState();
    SetActive(std::ranges::count(GAMES_WITHOUT_TILE, info.name) == 0);
}

void UIGameRender::ComingSoon() {
    _game.reset();
    // The last page of the controller belongs to this tile, so a page added for a new game must go
    // before it.
    ctrlStatus->SetSelectedIndex(ctrlStatus->pageCount() - 1);
    ctrlLockState->SetSelectedIndex(ToInt(UnlockState::UNLOCK));
    groupInfo->SetVisible(false);
    SetTouchable(false);
}

void UIGameRender::PlayFadeIn(float delay) {
    // Placed a full screen width to the left before it becomes visible, so the tile does not show
    // at its final place during the delay.
    groupHolder->SetX(-GlobalData::GUI_WIDTH);
    SetVisible(true);
    SetTouchable(false);
    // Touches come back only once the slide has ended, and only for a tile with a game.
    aniIn->Play(PlayOptions{.delay = delay}, {this, [this] { SetTouchable(_game.has_value()); }});
}

void UIGameRender::PlayFadeOut(float delay) {
    SetTouchable(false);
    aniOut->Play(PlayOptions{.delay = delay}, {this, [this] { SetVisible(false); }});
}

void UIGameRender::StopFade() {
    SetTouchable(_game.has_value());
    aniIn->Stop();
    aniOut->Stop();
}

void UIGameRender::ShowProgress(const GameBrief& info) {
    Tally tally;
    tally.Add(info);
    if (info.HasExtension())
        tally.Add(LobbyModel::inst().GetGameBrief(info.extendGame));
    // With 60 of 100 stages passed in the base game and 10 of 50 in the extension, the bar stands
    // at 70 of 150 and the labels read "70" and " / 150".
    pgPassed->SetMax(tally.stages);
    pgPassed->SetValue(tally.passedStages);
    lblPassed->SetText(std::to_string(tally.passedStages));
    lblLevels->SetText(Format(" / {0}", tally.stages));
    txtMedal->SetText(Format("{0} / {1}", tally.passedModes, tally.modes));
}

void UIGameRender::UpdateUnlockState() {
    // Needs a stored game. The change below affects the picture only; the saved state is
    // untouched, and taps ask the model again.
    UnlockState state = LobbyModel::inst().GetUnlockState(*_game);
    // The trial badge and the last-played badge would lie on each other.
    if (state == UnlockState::CAN_TRY && lastPlayLabel->visible())
        state = UnlockState::LOCK;
    ctrlLockState->SetSelectedIndex(ToInt(state));
}

void UIGameRender::OnGameInfoUpdate() {
    if (_game)
        UpdateInfo(LobbyModel::inst().GetGameBrief(*_game));
}

void UIGameRender::OnStageClick() {
    if (!_game)
        return;
    if (LobbyModel::inst().IsUnlocked(*_game))
        DelayedTap::Request({this, &UIGameRender::StageClickHandle});
    else
        WindowManager::Open(WindowId::GAME_UNLOCK, *_game, Action(this, &UIGameRender::OnUnlocked), Action());
}

void UIGameRender::OnUnlocked() {
    UpdateUnlockState();
    StageClickHandle();
}

void UIGameRender::StageClickHandle() {
    ADManager::ShowCustom(ADTag::InterViewAD);
    // A player who has not passed the first easy stage skips the mode list and starts right there.
    if (StageModel::inst().HasPassed(*_game, GameMode::EASY, 1))
        StartRoutine(this, DelayOpenStage());
    else
        LobbyUtils::JoinGame(1, GameMode::EASY, *_game);
}

Routine UIGameRender::DelayOpenStage() {
    // The message makes the whole list fade and the window refuse touches; the wait gives that a
    // second before the screen is left.
    Message::Send(MsgType::LB_PLAY_GAME_FADE_OUT);
    co_await Seconds(LobbyAniDef::GAME_FADE_OUT_DUR_SEC);
    GotoManager::LeaveHomeForModes(*_game);
}

} // namespace mirvel::UI::Lobby
