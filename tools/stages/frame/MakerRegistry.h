#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

namespace detail {
inline std::vector<std::unique_ptr<StageMaker>>& RegisteredMakers() {
    static std::vector<std::unique_ptr<StageMaker>> makers;
    return makers;
}
} // namespace detail

// Every maker linked into the program, by game. Plans are first asked for here, once main has begun,
// so a plan may use texts and other single instances.
inline const std::map<GameName, std::unique_ptr<StageMaker>>& Makers() {
    static const auto MAKERS = [] {
        std::map<GameName, std::unique_ptr<StageMaker>> byGame;
        for (std::unique_ptr<StageMaker>& maker : std::exchange(detail::RegisteredMakers(), {})) {
            const GameName game = maker->Plan().game;
            byGame.emplace(game, std::move(maker));
        }
        return byGame;
    }();
    return MAKERS;
}

// A maker announces itself from its own source file, so adding a game edits no list:
//
//   const bool REGISTERED = RegisterMaker<PlumberMaker>();
template <class Maker, class... Args>
bool RegisterMaker(Args... args) {
    detail::RegisteredMakers().push_back(std::make_unique<Maker>(args...));
    return true;
}

} // namespace mirvel::stages
