#pragma once

#include <map>
#include <memory>

#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

// Every maker linked into the program, by game.
inline std::map<GameName, std::unique_ptr<StageMaker>>& Makers() {
    static std::map<GameName, std::unique_ptr<StageMaker>> makers;
    return makers;
}

// A maker announces itself from its own source file, so adding a game edits no list:
//
//   const bool REGISTERED = RegisterMaker<PlumberMaker>();
template <class Maker, class... Args>
bool RegisterMaker(Args... args) {
    auto maker = std::make_unique<Maker>(args...);
    const GameName game = maker->Plan().game;
    return Makers().emplace(game, std::move(maker)).second;
}

} // namespace mirvel::stages
