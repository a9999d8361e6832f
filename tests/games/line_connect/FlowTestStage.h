#pragma once

#include "games/line_connect/model/flow/FlowLevelData.h"

namespace mirvel::line_connect {

inline constexpr int A = 0;
inline constexpr int B = 1;
inline constexpr int C = 2;
inline constexpr int D = 3;
inline constexpr int BRIDGE = 12;

// A crosses the bridge from left to right and B from top to bottom; x is a hole.
//
//    0  1  2  3  4      C c B x x
//    5  6  7  8  9      C c b x x
//   10 11 12 13 14      A a + a A
//   15 16 17 18 19      D d b b b
//   20 21 22 23 24      D d x x B
inline FlowLevelData BridgeStage() {
    FlowLevelData stage{
        .levelType = FlowLevelType::Briedges,
        .width = 5,
        .height = 5,
        .lstGridData = std::vector(25, FlowGridState::Normal),
        .lstBridgeIndex = {BRIDGE},
        .lstAnswer = {{{10, 11, 12, 13, 14}}, {{2, 7, 12, 17, 18, 19, 24}}, {{0, 1, 6, 5}}, {{15, 16, 21, 20}}}};
    for (const int hole : {3, 4, 8, 9, 22, 23})
        stage.lstGridData[hole] = FlowGridState::None;
    return stage;
}

} // namespace mirvel::line_connect
