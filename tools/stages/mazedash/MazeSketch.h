#pragma once

#include <array>

#include "engine/core/Random.h"
#include "games/mazedash/model/data/MazeDashLevelData.h"
#include "tools/stages/grid/Grid.h"

namespace mirvel::mazedash {

constexpr stages::Side SideOf(MazeDashDirection direction) {
    return stages::Turned(stages::Side::RIGHT, ToInt(direction));
}

// What a maze is made of. The item counts are upper limits; a maze has at least one of each kind asked for.
struct MazeRecipe {
    int cols = 0;
    int rows = 0;
    int walls = 0;
    int breakables = 0;
    int arrows = 0;
    int teleports = 0; // Pairs.
    int keys = 0;
    int locks = 0;
    int players = 1;
};

// A maze drawn forwards, together with its answer. Each swipe dashes over undecided cells and decides them on the way:
// a stop in the open puts something in the way, a turn is an arrow, a jump a pair of teleports. No earlier swipe has
// touched an undecided cell, so the answer stays true. A plain value, cheap to copy.
class MazeSketch {
public:
    MazeSketch(const MazeRecipe& recipe, Random& random);

    // False when nobody can move.
    bool AddSwipe(Random& random);

    // Higher for a fuller board with more of the recipe's items in use.
    int Score() const;
    // It spans its board, covers most of it, and uses every player and kind of item in the recipe.
    bool IsPresentable() const;

    // Whatever was never crossed becomes a hole in the board, or a wall where it stopped a dash.
    MazeDashLevelData ToStage(const MazeDashConfigData& config) const;

private:
    static constexpr int MAX_CELLS = 90;
    static constexpr int MAX_PLAYERS = 2;

    enum class Mark : uint8_t { Undecided, Floor, Obstacle, Breakable, Arrow, Teleport, Key, Lock, COUNT };

    struct Cell {
        Mark mark = Mark::Undecided;
        bool isCovered = false;
        uint8_t detail = 0; // An arrow's heading, a teleport's partner.
    };

    struct Runner {
        int start = 0;
        int head = 0;
        int length = 0;
    };

    void Dash(Runner& runner, MazeDashDirection direction, bool mayStayPut, Random& random);
    void PutInTheWay(int cell, Random& random);
    // Decides the cell that the runner has just entered, and gives the heading with which it goes on.
    MazeDashDirection Furnish(Runner& runner, MazeDashDirection direction, Random& random);
    void Enter(Runner& runner, int cell);
    void Decide(int cell, Mark mark, int detail = 0);

    // The neighbour, when a dash can enter it.
    std::optional<int> Ahead(int cell, MazeDashDirection direction) const;
    int Placed(Mark mark) const { return _placed[ToInt(mark)]; }
    int Crossed(Mark mark) const { return _crossed[ToInt(mark)]; }
    bool AreLocksOpen() const { return Placed(Mark::Key) == _recipe.keys; }
    bool SpansBoard() const;
    int CoveredCount() const;
    stages::Grid grid() const { return {_recipe.cols, _recipe.rows}; }

    MazeRecipe _recipe;
    std::array<Cell, MAX_CELLS> _cells{};
    std::array<Runner, MAX_PLAYERS> _runners{};
    std::array<int, ToInt(Mark::COUNT)> _placed{};
    std::array<int, ToInt(Mark::COUNT)> _crossed{};
    std::vector<MazeDashDirection> _answer;
};

} // namespace mirvel::mazedash
