/*
 * Plays the celebration for a cleared mode: an opening transition, confetti shortly after it, and
 * buttons to share or go on. Going on plays a closing transition, and the end of that calls Close,
 * which opens the rank list. The confetti is a registered template, so RegisterEffect has to run
 * before a window loads it. The rating check is static and needs no window; it works from the
 * current selection and a daily flag.
 */
#include "lobby/finish/GameModeAllPassWindow.h"

#include "UI/Lobby/GameModeAllPassFrame.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/effects/UIParticleTool.h"
#include "framework/time/TimeManager.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/services/ThirdConfig.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/store/IAPCenter.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

constexpr const char* EFFECT_TEMPLATE = "Prefabs/Finish/jiesuan";
constexpr float EFFECT_DELAY_SECONDS = 0.3f;

void BuildConfetti(SceneObject& effect) {
    effect.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                .burst = 90,
                                                .lifetime = {1.4f, 2.2f},
                                                .direction = {35, 145},
                                                .speed = {500, 1400},
                                                .gravity = {0, -900},
                                                .drag = 2,
                                                .spin = {-360, 360},
                                                .shape = ParticleShape::Strip,
                                                .colors = {"red", "orange", "yellow", "teal", "blue", "pink"},
                                                .size = {16, 24}});
}

} // namespace

void GameModeAllPassWindow::RegisterEffect() {
    Template::Register(EFFECT_TEMPLATE, &BuildConfetti);
}

void GameModeAllPassWindow::OnInit() {
    WindowExtend::OnInit();
    _frmAllPass = content<UI::Lobby::UIGameModeAllPassFrame>();
    _frmAllPass->btnShare->onClick.Add({this, &GameModeAllPassWindow::OnShareBtnClick});
    _frmAllPass->btnNext->onClick.Add({this, &GameModeAllPassWindow::OnNextBtnClick});
    _frmAllPass->t0->Play();
    // The timer belongs to this window, so the confetti does not play on a frame that has already
    // gone.
    TimeManager::Add(EFFECT_DELAY_SECONDS, {this, &GameModeAllPassWindow::ShowAllPassEffect});
}

// The rank list is opened here and not in the button handler, so it follows whichever way Close is
// reached.
void GameModeAllPassWindow::Close() {
    WindowExtend::Close();
    WindowManager::Open(WindowId::BRAIN_RANK);
}

void GameModeAllPassWindow::CheckNeedOpenScoreWindow() {
    DailyDataModel& daily = DailyDataModel::inst();
    // The day's flag is set only on the path that shows the rating window, so a check that stops
    // here does not use up the day's one request.
    if (GameSltInfo::mode != GameMode::EASY || IAPCenter::inst().isScored || daily.IsShowedScoreAuto())
        return;
    Game::ShowScoreWindow(true);
    daily.ShowedScoreAuto();
}

void GameModeAllPassWindow::ShowAllPassEffect() {
    // Half the frame's size is its centre: a frame of 720 by 1280 puts the burst at 360, 640.
    UIParticleTool::PlayParticle(Template::Load(EFFECT_TEMPLATE), *_frmAllPass, _frmAllPass->size() / 2.0f,
                                 {.needZoom = false});
}

void GameModeAllPassWindow::OnNextBtnClick() {
    // Touch goes off first, because a second tap during the closing transition would start it
    // again and could reach Close twice.
    _frmAllPass->SetTouchable(false);
    _frmAllPass->t0->Stop();
    _frmAllPass->t1->Play({this, [this] { Close(); }});
}

void GameModeAllPassWindow::OnShareBtnClick() {
    ThirdSDK::inst().Invite(ThirdConfig::INVITE_TITLE);
}

} // namespace mirvel
