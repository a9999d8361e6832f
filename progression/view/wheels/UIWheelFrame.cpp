/*
 * Chains a spin out of a delayed start transition, a slow-down made for the slot, and a short rest
 * before the caller hears of the result.
 */
#include "progression/view/wheels/UIWheelFrame.h"

#include "framework/time/TimeManager.h"

namespace mirvel::UI::Lobby {
namespace {

constexpr float RESULT_DELAY_SECONDS = 0.5f;

} // namespace

void UIWheelFrame::ConstructFromXML() {
    UIWheelFrameFields::ConstructFromXML();
    // Frames without this child skip the step and keep their wheel as built.
    if (Element* slots = GetChild("frmItems"))
        wheel->Adopt(*slots);
}

void UIWheelFrame::Spin(int slot, float delaySeconds, Action onResult) {
    const Action rest{this, [this, onResult] { TimeManager::Add(RESULT_DELAY_SECONDS, {this, onResult}); }};
    // Slots count from 0 but the transitions from 1, so slot 0 plays "rotate_over1".
    Transition* slowDown = GetTransition(fmt::format("rotate_over{}", slot + 1));
    rotate_star->Play({.delay = delaySeconds}, {this, [slowDown, rest] { slowDown->Play(rest); }});
}

} // namespace mirvel::UI::Lobby
