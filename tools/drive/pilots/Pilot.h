#pragma once

#include "tools/drive/player/Player.h"

namespace mirvel::drive {

struct StageRef {
    GameName game;
    GameMode mode;
    int stage;

    // The stage's text in its pack.
    std::string Text() const;
};

// Plays one game through its window. It may read the stage, the model and the screen, but acts only through the
// player's finger and keys. Each method starts on a stage that has just opened and returns once it has made the
// winning move; the sweep then waits for the finish.
class Pilot {
public:
    virtual ~Pilot() = default;

    virtual void WinByAnswer(Player& player, const StageRef& stage) = 0;
    // By the hint button and what it shows; a tutorial that offers no hint, by its guide. The player has coins enough.
    virtual void WinByHints(Player& player, const StageRef& stage) = 0;

    // True once the open stage's win has been booked.
    static bool HasWon(const Player& player);

    using Maker = std::unique_ptr<Pilot> (*)();
    static std::map<GameName, Maker>& Registry();

protected:
    // Taps the window's hint button until the stage is won, but no more than `most` times.
    // `awaitHint` follows each tap, for a game whose hint takes time.
    static void TapHintsUntilWon(Player& player, WindowId window, size_t most,
                                 const std::function<void(Player&)>& awaitHint = {});
    // Waits until a finger would hit this part of the board.
    static void AwaitReach(Player& player, const Element& element);
    // From the middle of the board, for the games that take a swipe anywhere.
    static void Swipe(Player& player, Vec2 travel);
};

// In the pilot's own file: const bool registered = RegisterPilot<PlumberPilot>({GameName::PLUMBER});
template <class T>
bool RegisterPilot(std::initializer_list<GameName> games) {
    for (const GameName game : games)
        Pilot::Registry()[game] = []() -> std::unique_ptr<Pilot> { return std::make_unique<T>(); };
    return true;
}

enum class Way { Answer, Hints };

// Plays the selected stage, which must be open, up to the frame in which its win is booked.
void WinStage(Player& player, Way way);
void RequireOneWin(Player& player);

// The modes of a game and how many stages each has, read without starting the app.
std::vector<int> StageCounts(GameName game);

} // namespace mirvel::drive
