/*
 * Keeps a single list item and refills it with the stages of the mode whose page is turned to.
 * InitLevels sets the bounds and the listener before its first TurnPage, which needs both. Swipes
 * end in the same TurnPage.
 */
#include "lobby/lists/UIStageListHolder.h"

#include "framework/sound/SoundTool.h"
#include "lobby/lists/UIStageListRender.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr float SWIPE_DISTANCE = 30;
constexpr float PAGE_STEP_SECONDS = 0.3f;

} // namespace

void UIStageListHolder::InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee) {
    _maxIndex = maxLevels - 1;
    OnSelectChange = std::move(callee);
    lstStage->SetNumItems(1);
    TurnPage(GameSltInfo::mode == GameMode::DEF ? 0 : ToInt(GameSltInfo::mode), false);
}

void UIStageListHolder::TurnPage(int idx, bool ani) {
    // With no levels _maxIndex is -1; the inner max lifts it to 0, since std::clamp requires an
    // upper bound no lower than the lower one.
    idx = std::clamp(idx, 0, std::max(_maxIndex, 0));
    // Also catches a turn past the end: with three pages, 3 is clamped to 2 and nothing is
    // redrawn.
    if (idx == _curIndex)
        return;
    _curIndex = idx;
    lstStage->GetChildAt<UIStageListRender>(0)->InitInfo(static_cast<GameMode>(idx));
    if (ani)
        SoundTool::inst().PlaySoundEffect("Sound/ui_stagechange");
    OnSelectChange(idx);
}

void UIStageListHolder::OnLstTuchEnd(UIEvent& event) {
    const Vec2 travel = event.position - _posTuchBegin.value_or(event.position);
    _posTuchBegin.reset();
    // Only a mostly horizontal move counts: (-50, 20) turns forward, (-50, 60) does nothing.
    // Without a recorded start the travel is zero.
    if (std::abs(travel.x) > std::max(SWIPE_DISTANCE, std::abs(travel.y)))
        TurnPage(_curIndex + (travel.x < 0 ? 1 : -1), true);
}

void UIStageListHolder::OnScrollEnd() {
    lstStage->SetTouchable(true);
    lstStage->ScrollToView(0);
}

Routine UIStageListHolder::Delay2Init(GameMode mode, Weak<UIStageListRender> render, float delay) {
    co_await Seconds(delay);
    if (render)
        render->InitInfo(mode);
}

float UIStageListHolder::Idx2DelaySec(int idx, int initIdx) {
    return std::abs(initIdx - idx) * PAGE_STEP_SECONDS;
}

} // namespace mirvel::UI::Lobby
