/*
 * Draws one stage button and starts its stage on a click. InitStage stores the mode and number,
 * then UpdateState sets the look and the touchability from state(), which is worked out anew
 * rather than stored. Clicks reach JoinGame through DelayedTap.
 */
#include "lobby/lists/UIStageRender.h"

#include "engine/core/Random.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/home/DelayedTap.h"
#include "lobby/home/LobbyAniDef.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/StageModel.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr int ENTRANCE_WAVES = 4;

} // namespace

void UIStageRender::ConstructFromResource() {
    UIStageRenderFields::ConstructFromResource();
    onClick.Add({this, &UIStageRender::OnStageClick});
}

void UIStageRender::InitStage(GameMode mode, int num) {
    _mode = mode;
    _stage = num;
    name = Format("stage{0}", num);
    lblStage->SetText(std::to_string(num));
    UpdateState();
}

Routine UIStageRender::Delay2In() {
    // The wait is a random multiple of the row step, so buttons appear in scattered groups.
    co_await Seconds(Random::inst().Range(0, ENTRANCE_WAVES) * LobbyAniDef::ROW_STEP_SECONDS);
    SetVisible(true);
}

Routine UIStageRender::Delay4Out() {
    co_await Seconds(LobbyAniDef::STAGE_FADE_OUT_DUR_SEC);
    JoinGame();
}

int UIStageRender::Stage2BgIdx(int /*stage*/) {
    return ToInt(GameSltInfo::name);
}

StageState UIStageRender::state() const {
    // Availability comes before the pass record. Of two unavailable stages, 20 shows ADD_BRAIN and
    // 21 shows LOCK.
    if (!LobbyUtils::IsStageAvailable(GameSltInfo::name, _mode, _stage))
        return IsBrainStage(_stage) ? StageState::ADD_BRAIN : StageState::LOCK;
    return StageModel::inst().HasPassed(GameSltInfo::name, _mode, _stage) ? StageState::PASS : StageState::FIRST;
}

void UIStageRender::UpdateState() {
    // The last two colour pages are reserved: with 8 pages, 7 marks the next stage and 6 the
    // locked ones, leaving 0 to 5 for passed stages, picked by game. A game whose number reaches
    // lockedColor would share a reserved colour.
    const int nextColor = ctrlColor->pageCount() - 1;
    const int lockedColor = nextColor - 1;
    const StageState shown = state();
    ctrlState->SetSelectedIndex(ToInt(shown));
    ctrlColor->SetSelectedIndex(shown == StageState::PASS    ? Stage2BgIdx(_stage)
                                : shown == StageState::FIRST ? nextColor
                                                             : lockedColor);
    SetTouchable(shown == StageState::PASS || shown == StageState::FIRST);
}

void UIStageRender::OnStageClick() {
    // A button drawn for a mode that is no longer selected ignores the click.
    if (_mode == GameSltInfo::mode)
        DelayedTap::Request({this, &UIStageRender::JoinGame});
}

void UIStageRender::JoinGame() {
    LobbyUtils::JoinGame(_stage, _mode, GameName::DEF);
}

} // namespace mirvel::UI::Lobby
