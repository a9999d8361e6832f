/*
 * Shows the result of a won stage and leads the player on to the next stage, a replay or the
 * lobby. The bottom buttons fade in first; Leave then fades them out and runs the chosen action
 * when that ends. The next stage button and the roulette video both arrive at OnJoinNextStage,
 * which tries the offer of another game before joining the next stage. `_won` carries the game,
 * mode and stage through all of this.
 */
#include "lobby/finish/FinishWindow.h"

#include "UI/Common/FinishBottomFrame.h"
#include "UI/Common/FinishBtn2.h"
#include "UI/Common/FinishFrame.h"
#include "UI/Common/FinishRouletteBtn.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/screen/PlatformTool.h"
#include "framework/text/GameText.h"
#include "lobby/flow/GotoManager.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/MyGameSetting.h"
#include "platform/store_ads/AdLabor.h"
#include "platform/store_ads/AdSceneName.h"
#include "progression/model/OfferReward.h"
#include "ui/common/finish/UIAdaptiveAdFrame.h"
#include "ui/common/finish/UIFinishContentFrame.h"
#include "ui/common/finish/UIFinishLevelFrame.h"
#include "ui/common/finish/UIFinishVideoBtn.h"

namespace mirvel {
namespace {

constexpr int SETTLE_VIDEO_COINS = 25;
constexpr float TRAP_DELAY_SECONDS = 1;

void GrantVideoCoins(int coins) {
    OfferReward(coins, ObtainType::OT_FINISH_VIDEO);
}

// Swaps the stored reward type: GIVE_COIN becomes USE_ROULETTE, and any other value becomes
// GIVE_COIN.
void FlipVideoType() {
    using enum FinishWindow::FinishVideoType;
    const bool gaveCoins = Prefs::GetInt(PrefsDef::FINISH_VIDEO_TYPE) == ToInt(GIVE_COIN);
    Prefs::SetInt(PrefsDef::FINISH_VIDEO_TYPE, ToInt(gaveCoins ? USE_ROULETTE : GIVE_COIN));
}

void Replay() {
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(LobbyUtils::SAME_STAGE, GameMode::DEF, GameName::DEF);
}

} // namespace

FinishWindow::FinishWindow(GameName gameName, int, int gameLevel, int gameStage, int oldLevel, int oldExp,
                           bool isVideoTrap)
    : _won{gameName, ModeOf(gameLevel), gameStage}, _oldLevel(oldLevel), _oldExp(oldExp), _isVideoTrap(isVideoTrap) {
    // Takes effect as soon as the window is constructed, before OnInit.
    LobbyModel::inst().SetLastPlayComplete(true);
    modal = true;
    fitType = FitScreen::FullScreen;
}

void FinishWindow::OnInit() {
    WindowExtend::OnInit();
    _frmFinish = content<UI::Common::UIFinishFrame>()->frmContent;
    InitView();
    InitControl();
    Message::Send(MsgType::LB_GAME_INFO_UPDATE);
}

void FinishWindow::InitView() {
    _frmFinish->imgBangs->SetHeight(PlatformTool::NotchHeight());
    _frmFinish->txtCleared->SetText(Format(GameText::STAGE_CLEARED(), LevelOf(_won.mode), _won.stage));
    ShowEffect();
    // The last stage of a mode gets no ad frame: with a stageNum of 50, stage 49 sets it up and
    // stage 50 does not.
    if (_won.stage < LobbyModel::inst().GetLevelInfo(_won.mode, _won.game).stageNum)
        _frmFinish->frmAd->Init();

    // Sudoku books its wins itself, and pays nothing for a level-up.
    using enum UI::Common::UIFinishLevelFrame::LevelUpCoins;
    _frmFinish->frmLevel->ShowAddExpEffect(_oldLevel, _oldExp, _won.game == GameName::SUDOKU ? NotPaid : Paid);
}

void FinishWindow::InitControl() {
    _frmFinish->frmBottom->btnNextStage->onClick.Add({this, &FinishWindow::OnNextStageClick});
    _frmFinish->frmBottom->btnWatchVideo->onClick.Add({this, &FinishWindow::OnWatchVideoClick});
    _frmFinish->frmBottom->btnRoulette->onClick.Add({this, &FinishWindow::OnUseRouletteClick});
    _frmFinish->btnHome->onClick.Add({this, &FinishWindow::OnHomeClick});
    _frmFinish->btnReplay->onClick.Add({this, &FinishWindow::OnReplayClick});
}

// With the video trap, the next stage button starts out transparent and fades in one second after
// the rest of the bottom has appeared, which leaves the video buttons on their own until then.
void FinishWindow::ShowEffect() {
    if (!_isVideoTrap)
        return _frmFinish->bottomFade1->Play();
    auto* bottom = _frmFinish->frmBottom;
    bottom->btnNextStage->SetAlpha(0);
    _frmFinish->bottomFade1->Play(
        Action{this, [bottom] { bottom->tFadeIn->Play(PlayOptions{.delay = TRAP_DELAY_SECONDS}); }});
}

// Refuses while the bottom is still fading in or already fading out, so a second tap cannot start
// a second exit. On refusal the action is dropped and the result is false.
bool FinishWindow::Leave(Action action) {
    if (_frmFinish->bottomFade1->playing() || _frmFinish->bottomFadeout->playing())
        return false;
    _frmFinish->bottomFadeout->Play(std::move(action));
    return true;
}

void FinishWindow::OnNextStageClick() {
    // The steps below must follow an accepted tap only; a repeated tap would otherwise flip the
    // video type back.
    if (!Leave({this, [this] { OnJoinNextStage(false); }}))
        return;
    if (_isVideoTrap)
        FlipVideoType();
    _frmFinish->frmAd->OnNextStageBtnClick();
}

void FinishWindow::OnHomeClick() {
    Leave(&GotoManager::GotoLobby);
}

void FinishWindow::OnReplayClick() {
    Leave(&Replay);
}

// Pays coins and stays on this screen. The reward captures nothing of the window, so it does not
// depend on the window still being there.
void FinishWindow::OnWatchVideoClick() {
    ADManager::ShowVideo([] { GrantVideoCoins(MyGameSetting::LevelWinVideoReward); }, ADTag::ExtraCoin_Fenu);
}

void FinishWindow::OnUseRouletteClick() {
    AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_SETTLE,
                         {this, [this](bool rwd) { OnVideoClose(rwd, FinishVideoType::USE_ROULETTE); }});
}

// Moves on whether or not the video earned its reward; `rwd` only decides whether the roulette or
// the coins follow. The roulette is opened after the step to the next stage.
void FinishWindow::OnVideoClose(bool rwd, FinishVideoType finishVideoType) {
    OnJoinNextStage(true);
    if (!rwd)
        return;
    if (finishVideoType == FinishVideoType::USE_ROULETTE)
        WindowManager::Open(WindowId::ROULETTE3);
    else
        GrantVideoCoins(SETTLE_VIDEO_COINS);
}

void FinishWindow::OnJoinNextStage(bool fromVideoClose) {
    if (!_won.TryOpenExtendGameActive())
        _won.JoinNext(fromVideoClose);
    // A dialog has come up instead. The back key may dismiss it, and then the buttons are needed again.
    if (!IsDisposed())
        _frmFinish->bottomFade1->Play();
}

} // namespace mirvel
