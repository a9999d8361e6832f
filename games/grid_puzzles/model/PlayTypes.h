#pragma once

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/core/Enum.h"
#include "framework/game/GameName.h"

namespace mirvel::grid_puzzles {

// Stage files hold these numbers.
enum class Direction { NONE, UP, DOWN, LEFT, RIGHT };

enum class GameState { READY, PLAYING, COMPLETE, FAIL };

// Which stage is being played, for the rules that single out tutorials.
struct StagePlace {
    GameMode mode = GameMode::EASY;
    int stage = 1;

    std::string key() const { return fmt::format("{}_{}", ToInt(mode) + 1, stage); }

    // This stage's text in a table by key; empty when it has none.
    std::string TextIn(const std::map<std::string, std::string (*)()>& texts) const {
        const auto text = texts.find(key());
        return text == texts.end() ? "" : text->second();
    }
};

} // namespace mirvel::grid_puzzles
