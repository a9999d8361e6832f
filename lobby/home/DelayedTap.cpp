/*
 * Keeps one tap action for 0.1 seconds. The slot is emptied before the action runs, so the action
 * may itself request another.
 */
#include "lobby/home/DelayedTap.h"

#include <utility>

#include "framework/time/TimeManager.h"

namespace mirvel {
namespace {

constexpr float TAP_DELAY_SECONDS = 0.1f;

Action pendingTap;

} // namespace

void DelayedTap::Request(Action action) {
    if (pendingTap)
        return;
    pendingTap = std::move(action);
    TimeManager::Add(TAP_DELAY_SECONDS, [] { std::exchange(pendingTap, {})(); });
}

} // namespace mirvel
