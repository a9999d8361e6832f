#pragma once

#include <optional>

#include "games/escape_moonie/model/escape/StateSpace.h"

namespace mirvel::stages {

// Every board that a player can reach from a stage's start, and how many single-cell moves each is from an open one.
class EscapeSurvey {
public:
    struct Limits {
        int maxStates = 0;
        int minStartDistance = 0;
    };

    // None when no board is open; also, and sooner, when a limit is passed.
    static std::optional<EscapeSurvey> Of(const escape::EscapeMap& map, Limits limits);

    int startDistance() const { return _distances.front(); }
    int farthest() const { return _farthest; }
    // The stage begun from a board that far away: one with the red block as far from the exit as it gets.
    escape::EscapeMap StartAt(int distance) const;

private:
    explicit EscapeSurvey(const escape::EscapeMap& map) : _map(map), _space(map), _states(_space.words()) {}

    bool Explore(Limits limits);

    escape::EscapeMap _map;
    escape::StateSpace _space;
    escape::StateSet _states;
    std::vector<int> _distances;
    int _farthest = 0;
};

} // namespace mirvel::stages
