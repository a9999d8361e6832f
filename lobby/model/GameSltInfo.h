#pragma once

#include <string>

#include "engine/core/Format.h"
#include "framework/game/GameName.h"

namespace mirvel {

// "2_15" for stage 15 of NORMAL: how stage packs, records and missions name a stage.
inline std::string StageKey(int level, int stage) {
    return Format("{0}_{1}", level, stage);
}

// Players, stage keys and records count modes from 1.
constexpr int LevelOf(GameMode mode) {
    return ToInt(mode) + 1;
}

constexpr GameMode ModeOf(int level) {
    return static_cast<GameMode>(level - 1);
}

constexpr GameMode NextMode(GameMode mode) {
    return static_cast<GameMode>(ToInt(mode) + 1);
}

// The current selection of the whole program. The lobby writes it; a game reads it when it opens.
struct GameSltInfo {
    static inline GameName name{};
    static inline GameMode mode = GameMode::EASY;
    static inline int num = 0; // The stage, from 1.

    static int level() { return LevelOf(mode); }
    static std::string key() { return StageKey(level(), num); }

    // DEF stands for what is selected.
    static GameName Resolve(GameName game) { return game == GameName::DEF ? name : game; }
    static GameMode Resolve(GameMode gameMode) { return gameMode == GameMode::DEF ? mode : gameMode; }
};

} // namespace mirvel
