/*
 * Counts the cells of a board by kind and works out how many taps separate it from an answer. The
 * constructor visits each cell once, and Describe turns the counts into text, with a difficulty
 * that needs the taps from its caller. CountAnswerTaps asks TapsTo about each node of the answer
 * and adds up one figure per cell. A cell's kind is that of its first pipe, so no cell in the
 * board may hold an empty list.
 */
#include "games/plumber/model/BoardFigures.h"

#include <numeric>

namespace mirvel::plumber {
namespace {

int TapsTo(const PipeList& cell, int rotation) {
    const bool isStraight = cell.front()->pipeType() == PipeType::STRAIGHT;
    // Two straights that cross open to all four sides however they are turned, so no tap is
    // needed.
    if (isStraight && cell.size() == 2)
        return 0;
    int turn = FULL_TURN;
    // Either pipe of a double may take the wanted position. With pipes at 0 and 180 and a target
    // of 270, the turns are 270 and 90, so one tap does.
    for (const PipePtr& pipe : cell)
        turn = std::min(turn, ClockwiseTurn(pipe->rotation(), rotation));
    // A straight looks the same after half a turn: from 0 to 270 leaves 270 % 180 = 90, one tap
    // instead of three.
    return (isStraight ? turn % HALF_TURN : turn) / QUARTER_TURN;
}

} // namespace

BoardFigures::BoardFigures(const PipeBoard& board) {
    for (const auto& [index, cell] : board.pipes) {
        const bool isDouble = cell.size() == 2;
        switch (cell.front()->pipeType()) {
            case PipeType::STRAIGHT:
                ++(isDouble ? doubleStraight : straight);
                break;
            case PipeType::KNEED:
                ++(isDouble ? doubleKneed : kneed);
                break;
            case PipeType::TMODE:
                ++tmode;
                break;
            case PipeType::START:
                ++start[cell.front()->pipeColor()];
                break;
            case PipeType::END:
                ++end[cell.front()->pipeColor()];
                break;
            case PipeType::DEFAULT:
                break;
        }
    }
}

std::string BoardFigures::Describe(int taps, std::string_view separator) const {
    return fmt::format("S:{1}{0}DS:{2}{0}K:{3}{0}DK:{4}{0}T:{5}{0}ALL:{6}{0}DIF:{7}", separator, straight,
                       doubleStraight, kneed, doubleKneed, tmode, All(), Difficulty(taps));
}

int CountAnswerTaps(const PipeBoard& board, const std::vector<PlumberAnswerPath>& answer) {
    std::map<int, int> tapsOfCell;
    for (const PlumberAnswerPath& path : answer) {
        for (const PlumberAnswerNodeData& node : path.nodes) {
            if (const PipeList* cell = board.GetPipeModel(node.position)) {
                const int taps = TapsTo(*cell, node.rotation);
                // A cell can lie on several paths but is tapped as one. An entry that exists is
                // left alone by emplace and returned, so 3 taps followed by 1 end as 1.
                int& fewest = tapsOfCell.emplace(node.position, taps).first->second;
                fewest = std::min(fewest, taps);
            }
        }
    }
    const auto addTaps = [](int sum, const auto& cell) { return sum + cell.second; };
    return std::accumulate(tapsOfCell.begin(), tapsOfCell.end(), 0, addTaps);
}

} // namespace mirvel::plumber
