#pragma once

#include <bitset>

#include "engine/core/Random.h"
#include "games/plumber/model/stage/PlumberData.h"
#include "tools/stages/grid/Grid.h"

namespace mirvel::stages {

// The open sides of a pipe, by Side.
using Exits = std::bitset<4>;

Exits ExitsOf(plumber::PipeType type, int rotation);

// A network is a tree of pipes. Each leaf beyond the second costs a T piece.
struct NetworkShape {
    int starts = 1; // Two starts blend their colours.
    int ends = 1;
};

// Which pieces may let two routes share a cell.
struct Overlaps {
    bool crosses = false;
    bool doubleElbows = false;
};

// A solved board in the making, carved network by network with random walks. Every pipe leads from a start to an end.
class PipeLayout {
public:
    PipeLayout(int length, Overlaps overlaps, Random& random);

    // Adds a network of about so many cells. False when it found no room; the layout is then of no further use.
    bool Carve(NetworkShape shape, int cells);
    // Bends routes into empty neighbours until so many cells are in use or none can be reached.
    void FillUpTo(int cells);

    plumber::PlumberLevelData SolvedBoard() const;

private:
    struct Pipe {
        Exits exits;
        int network = 0;
        plumber::PipeType terminal = plumber::PipeType::DEFAULT; // START or END for a leaf.
        plumber::PipeColor color = plumber::PipeColor::WHITE;
    };

    // Lays pipes from `cell` through `side` on, and after `steps` of them, `leaf`. A failed walk leaves nothing behind.
    bool Walk(int cell, Side side, int steps, const Pipe& leaf);
    bool Branch(int steps, const Pipe& leaf);
    // The sides through which a new pipe that enters the cell could leave it, most wanted first.
    std::vector<Side> WaysOn(int cell, Side entry);
    bool Detour(int cell, Side along, Side outwards);
    plumber::PipeColor NextColor();
    std::vector<int> ShuffledCells();
    std::array<Side, 4> ShuffledSides();

    Grid _grid;
    Overlaps _overlaps;
    Random& _random;
    std::vector<std::vector<Pipe>> _cells;
    std::array<plumber::PipeColor, 3> _colors;
    int _networks = 0;
    int _colorsUsed = 0;
    int _patience = 0; // Steps that the current walk may still try.
};

} // namespace mirvel::stages
