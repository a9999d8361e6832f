#pragma once

#include "engine/core/Callback.h"
#include "framework/game/GameName.h"

namespace mirvel {

// The stage just won, and the roads that lead on from it: the next stage, a lock, or the offer of another game.
// It is a plain value, so a follow-up that holds one still runs after every window has closed.
struct WonStage {
    static WonStage Selected();

    // Opens the offer when one is due.
    bool TryOpenExtendGameActive() const;
    // The next stage, or the dialog of whatever lock is in its way.
    void JoinNext(bool fromVideoClose) const;
    // After a declined offer: on in this mode while it has unpassed stages, else on to the next one.
    void StayWithGame() const;

    GameName game;
    GameMode mode;
    int stage;

private:
    void JoinNextInMode(bool fromVideoClose) const;
    void EndTrial() const;
    Action BackToGameMode() const;
};

} // namespace mirvel
