#pragma once

#include <optional>

#include "engine/core/Owner.h"

namespace mirvel {

// Every game reports the life of the selected stage here, and a win is booked here.
class GamePlayMonitor {
public:
    static constexpr float FINISH_DELAY_SECONDS = 1.25f;

    static void GameStart();
    static void UseTipOnce();
    static void UndoOnce();
    static void ResetOnce();
    // Books the win, pays for a level-up, and opens the finish window after the delay.
    static void CompleteGame(float finishWindowDelayShowTime = FINISH_DELAY_SECONDS);
    static void ExistGame(bool isBack2Home);

    struct Win {
        bool firstPass = false;
        int oldLevel = 0;
        int oldExp = 0;
        float brainEffectSeconds = 0; // How much longer the finish window has to wait.
    };
    // The part of CompleteGame that a game with a clock and a finish of its own shares: the record and,
    // on a first pass, the pass count, the brain bonus, the missions and the experience. It pays no coins.
    static Win BookWin(int recordSeconds, int hintsUsed);

    // Owns whatever is scheduled for later in this play, so that none of it happens once the player has left.
    static const Owner* play();
    static void LeavePlay();

    // Held by the hint button while it asks for a hint and books it. A hint that solves the board
    // reports its win inside that span, and the win waits for the end of it, so that it counts the hint.
    class HintScope {
    public:
        HintScope();
        ~HintScope();
        HintScope(const HintScope&) = delete;
        HintScope& operator=(const HintScope&) = delete;
    };

private:
    static float PlayedSeconds();
    static void BookFirstPass(int hintsUsed, Win& win);
    static void PayLevelUp(int oldLevel);
    static void ShowFinish(const Win& win);

    static inline double _beginSec = 0;
    static inline int _tipCnt = 0;
    static inline int _resetCnt = 0;
    static inline int _undoCnt = 0;
    static inline int _openHintScopes = 0;
    static inline std::optional<float> _heldWinDelay;
};

} // namespace mirvel
