/*
 * Rates the maze in the shared model by playing it out. A Survey first turns the board into tables
 * of fillable cells and exits, then tries the four directions from each hopeful position, depth
 * first, and counts wins and positions that led to none. Each branch moves its own copies of
 * players and items, so siblings do not disturb one another. RateDifficulty adds the wrong
 * turnings per win to the length of the stored answer.
 */
#include "tools/stages/mazedash/MazeDifficulty.h"

#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"

namespace mirvel::mazedash {
namespace {

constexpr int MAX_BOARDS = 20'000; // Beyond this many, the rating rests on those seen.

// Walks every hopeful line of play on copies of the model's board.
class Survey {
public:
    // The tables must be complete before Explore starts, since CountReachable reads them for each
    // board.
    Survey() {
        const MazeDashLevelData& stage = _model.levelData;
        for (int cell = 0; cell < stage.cellCount(); ++cell) {
            _isFillable.push_back(stage.IsFillable(cell, _model.configData));
            std::vector<int>& exits = _exits.emplace_back();
            for (const MazeDashDirection direction : ALL_DIRECTIONS) {
                if (const NextPos next = MazeDashModelTool::GetNextPos(direction, cell); !next.outRange)
                    exits.push_back(next.pos);
            }
            if (const std::optional<int> destination = stage.DestinationAt(cell, _model.configData))
                exits.push_back(*destination);
        }
        Explore(_model.lstPlayerModel, _model.lstItem);
    }

    // Whole-number division: 17 wrong turnings and 5 wins give 3. Without a win the divisor is 1,
    // so the full count remains.
    int WrongTurningsPerWin() const { return _wrongTurnings / std::max(_wins, 1); }

private:
    // True when a win lies ahead.
    bool Explore(const MazeDashPlayers& players, const std::vector<int>& items) {
        int openCells = _model.needFillCount;
        for (const MazeDashPlayerModel& player : players)
            openCells -= static_cast<int>(player.lstPlayerBodyTemp.size());
        if (openCells <= 0) {
            ++_wins;
            return true;
        }
        // The reachability test comes first, so a board with 6 open cells of which 5 can be
        // reached counts neither as a board nor as a wrong turning.
        if (CountReachable(players) < openCells || ++_boards > MAX_BOARDS)
            return false;

        bool canWin = false;
        MazeDashPlayers moved;
        std::vector<int> itemsLeft;
        for (const MazeDashDirection direction : ALL_DIRECTIONS) {
            // Both copies are refilled for each direction because the move changes them; declaring
            // them outside the loop reuses their memory.
            moved = players;
            itemsLeft = items;
            // Finding a win does not end the loop, as the other directions still have wins and
            // wrong turnings to count.
            if (MazeDashModelTool::AchievePlayerMoveInfo(direction, moved, itemsLeft))
                canWin |= Explore(moved, itemsLeft);
        }
        _wrongTurnings += !canWin;
        return canWin;
    }

    // Floods outwards from the players and ignores how swipes slide and arrows turn. The result
    // may therefore be too high, which only lets a lost board be explored further.
    int CountReachable(const MazeDashPlayers& players) const {
        std::vector<char> isOpen = _isFillable;
        std::vector<int> frontier;
        frontier.reserve(isOpen.size());
        for (const MazeDashPlayerModel& player : players) {
            isOpen[player.head()] = false;
            for (const int cell : player.lstPlayerBodyTemp)
                isOpen[cell] = false;
            frontier.push_back(player.plannedHead());
        }
        for (size_t next = 0; next < frontier.size(); ++next) {
            for (const int exit : _exits[frontier[next]]) {
                // The exchange closes a cell on its first visit, so a cell that two players can
                // reach counts once.
                if (std::exchange(isOpen[exit], false))
                    frontier.push_back(exit);
            }
        }
        // The players' own cells seeded the frontier and are not open cells, so they are taken off
        // again.
        return static_cast<int>(frontier.size() - players.size());
    }

    const MazeDashModel& _model = MazeDashModel::inst();
    std::vector<char> _isFillable;
    std::vector<std::vector<int>> _exits; // By cell: its neighbours and its teleport's destination.
    int _boards = 0;
    int _wins = 0;
    int _wrongTurnings = 0;
};

} // namespace

int RateDifficulty() {
    return static_cast<int>(MazeDashModel::inst().staAnswer.size()) + Survey().WrongTurningsPerWin();
}

} // namespace mirvel::mazedash
