#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Signal.h"
#include "framework/game/GameName.h"

namespace mirvel {

// Starts the selected stage through its game's entry object, and runs the extras of every stage start.
// An entry object is made on the first entry and kept for the process. It reads GameSltInfo, opens its
// window and sends ENTER_GAME; when that message stays away, the player is taken back to the lobby.
class GameManager : public Owner {
public:
    static GameManager& inst();

    // The games share one entry object. `reset`, when given, runs before every start but the first.
    template <class Entry>
    void Register(std::initializer_list<GameName> games, void (Entry::*start)(), void (Entry::*reset)() = nullptr) {
        const auto entry = std::make_shared<std::unique_ptr<Entry>>();
        for (const GameName game : games) {
            _entries[game] = [entry, start, reset] {
                if (!*entry)
                    *entry = std::make_unique<Entry>();
                else if (reset)
                    std::invoke(reset, **entry);
                std::invoke(start, **entry);
            };
        }
    }

    void ChangeGame(GameName gameName, bool fromVideoClose);
    void OnVideoStateChange(bool isAvaiable);

    // Sent before a restart loads the start scene: games drop the components that they have pooled.
    Signal<> onRestart;

private:
    GameManager();

    void OnEnterGame();
    void RequestStartInterstitial() const;
    void CheckEntered() const;

    std::map<GameName, std::function<void()>> _entries;
    bool _fromVideoClose = false;
    bool _entered = false;
};

} // namespace mirvel
