/*
 * Looks for another way to join the dots by a depth-first search over bit sets. Each call of
 * Explore owns a copy of the Position: it plays out forced moves with Tightest and Grow, drops
 * hopeless positions, then guesses a move and calls itself. Judge compares a finished position
 * with the answer. All calls share one report, and a verdict other than UNIQUE stops every open
 * loop.
 */
#include "tools/stages/line_connect/RivalSearch.h"

#include <array>
#include <optional>

#include "games/line_connect/model/flow/FlowDefine.h"

namespace mirvel::stages {
namespace {

using Verdict = RivalReport::Verdict;

constexpr int NO_NODE = -1;

// A colour grows as two strands, one from each dot.
struct Strand {
    int head = NO_NODE;
    int neck = NO_NODE;
    NodeSet nearBody = 0; // Beside a node behind the neck.
};

struct Colour {
    std::array<Strand, 2> strands;
    NodeSet taken = 0;
    NodeSet banned = 0; // Beside a node behind a head.
    bool isJoined = false;
};

struct Position {
    // Indexed like the answer, which must not hold more paths than this.
    std::array<Colour, line_connect::FlowDefine::COLOR_COUNT> colours;
    NodeSet free = 0;
    NodeSet owed = 0; // Shortcuts, which other colours have to take.
};

struct Choice {
    int colour = 0;
    int side = 0;
    NodeSet moves = 0;
};

class Search {
public:
    Search(const CellGraph& graph, const std::vector<NodePath>& answer, int maxBranches)
        : _graph(graph), _answer(answer), _maxBranches(maxBranches) {}

    RivalReport Run() {
        Position start{.free = Only(_graph.size()) - 1};
        for (size_t index = 0; index < _answer.size(); ++index) {
            const NodePath& path = _answer[index];
            const NodeSet dots = Only(path.front()) | Only(path.back());
            start.colours[index] = {.strands = {{{path.front()}, {path.back()}}}, .taken = dots};
            // The dots of a two-node path already touch. Those of a longer one do not, since an
            // answer path never runs beside itself.
            start.colours[index].isJoined = path.size() == 2;
            start.free &= ~dots;
        }
        Explore(start);
        return _report;
    }

private:
    void Explore(Position position) {
        std::optional<Choice> choice = Tightest(position);
        // Forced moves are not guesses, so they need no copy and are not counted. The loop ends
        // with every colour joined, a dead end, or a real choice.
        for (; choice && CountOf(choice->moves) == 1; choice = Tightest(position))
            Grow(position, *choice, TakeFirst(choice->moves));
        if (!choice)
            return Judge(position);
        if (!choice->moves || !CanPayOwed(position) || !CanAllMeet(position))
            return;
        // With a limit of 6000, guess 6001 gives up, and the loop below is not entered.
        if (++_report.branches > _maxBranches)
            _report.verdict = Verdict::GAVE_UP;

        while (choice->moves && _report.verdict == Verdict::UNIQUE) {
            Position next = position;
            Grow(next, *choice, TakeFirst(choice->moves));
            Explore(next);
        }
    }

    // The strand with the fewest moves. None when all colours are joined.
    std::optional<Choice> Tightest(const Position& position) const {
        std::optional<Choice> best;
        int fewest = MAX_NODES;
        // One move is forced and none is a dead end, so the scan need go no further.
        for (int index = 0; index < std::ssize(_answer) && fewest > 1; ++index) {
            const Colour& colour = position.colours[index];
            for (int side = 0; side < 2 && !colour.isJoined; ++side) {
                // No moves here also means that the other strand cannot arrive: the node it would
                // arrive on would be a move of this one.
                const NodeSet moves = _graph.around(colour.strands[side].head) & position.free & ~colour.banned;
                if (const int count = CountOf(moves); count < fewest) {
                    fewest = count;
                    best = Choice{index, side, moves};
                }
            }
        }
        return best;
    }

    void Grow(Position& position, const Choice& choice, int node) const {
        Colour& colour = position.colours[choice.colour];
        Strand& strand = colour.strands[choice.side];
        // With body, neck, head and new node in a row, a node beside both the body and the new one
        // would save a step, so it is owed. One beside the neck and the new node saves none and is
        // owed only if numbered below the head: for head 7, node 3 is, node 12 is not.
        const NodeSet nearNeck = strand.neck == NO_NODE ? 0 : _graph.around(strand.neck);
        // Of two equally long ways round a corner, the one through the lower node counts as the taut one.
        position.owed |= _graph.around(node) & (strand.nearBody | (nearNeck & (Only(strand.head) - 1)));
        position.free &= ~Only(node);
        colour.taken |= Only(node);
        colour.banned |= _graph.around(strand.head);
        colour.isJoined = _graph.around(node) & Only(colour.strands[1 - choice.side].head);
        // Changes last, since the lines above still read the old head and neck. The old neck now
        // belongs to the body.
        strand = {node, strand.head, strand.nearBody | nearNeck};
    }

    bool CanPayOwed(const Position& position) const {
        NodeSet passable = position.free;
        for (int index = 0; index < std::ssize(_answer); ++index) {
            if (const Colour& colour = position.colours[index]; !colour.isJoined)
                passable |= Only(colour.strands[0].head) | Only(colour.strands[1].head);
        }
        for (NodeSet owed = position.owed & position.free; owed;) {
            // No dot lies on an owed node, so whoever takes it must enter and leave: it needs two
            // neighbours that are free or are heads still growing.
            if (CountOf(_graph.around(TakeFirst(owed)) & passable) < 2)
                return false;
        }
        return true;
    }

    bool CanAllMeet(const Position& position) const {
        for (int index = 0; index < std::ssize(_answer); ++index) {
            const Colour& colour = position.colours[index];
            // Each colour is tried as though the others stood still, so success proves nothing,
            // but failure is final.
            if (!colour.isJoined && !CanMeet(colour, position.free & ~colour.banned))
                return false;
        }
        return true;
    }

    bool CanMeet(const Colour& colour, NodeSet open) const {
        const NodeSet goal = _graph.around(colour.strands[1].head);
        for (NodeSet front = Only(colour.strands[0].head); front;) {
            NodeSet reached = 0;
            while (front)
                reached |= _graph.around(TakeFirst(front));
            front = reached & open;
            open &= ~front;
            if (front & goal)
                return true;
        }
        return false;
    }

    void Judge(const Position& position) {
        for (size_t index = 0; index < _answer.size(); ++index) {
            NodeSet expected = 0;
            for (const int node : _answer[index])
                expected |= Only(node);
            // Comparing node sets is enough: a path that never touches itself has just one order
            // from dot to dot. If all match, this is the answer itself and the verdict stays.
            if (position.colours[index].taken != expected) {
                _report.verdict = Verdict::RIVAL;
                _report.disputed |= expected;
            }
        }
    }

    const CellGraph& _graph;
    const std::vector<NodePath>& _answer;
    int _maxBranches;
    RivalReport _report;
};

} // namespace

RivalReport FindRival(const CellGraph& graph, const std::vector<NodePath>& answer, int maxBranches) {
    return Search(graph, answer, maxBranches).Run();
}

} // namespace mirvel::stages
