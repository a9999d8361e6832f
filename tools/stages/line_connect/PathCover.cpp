/*
 * Keeps a set of paths in which every node lies on exactly one, and reshapes it by random moves.
 * Stir cuts the tail off one path, hangs it on the end of another, and drops a path that has given
 * everything away. CanAppend guards each move, so paths that begin as single nodes never come to
 * touch themselves.
 */
#include "tools/stages/line_connect/PathCover.h"

#include <algorithm>

namespace mirvel::stages {
namespace {

int PickNode(NodeSet nodes, Random& random) {
    for (int skipped = random.Range(0, CountOf(nodes)); skipped > 0; --skipped)
        TakeFirst(nodes);
    return TakeFirst(nodes);
}

} // namespace

PathCover::PathCover(const CellGraph& graph, int wantedPaths) : _graph(graph), _wantedPaths(wantedPaths) {
    for (int node = 0; node < graph.size(); ++node)
        _paths.push_back({node});
}

void PathCover::Stir(Random& random, NodeSet ends) {
    NodePath& taker = random.Pick(_paths);
    if (random.Chance(0.5f))
        std::ranges::reverse(taker);
    if (!(ends & Only(taker.back())) || !_graph.around(taker.back()))
        return;
    const int target = PickNode(_graph.around(taker.back()), random);
    const auto giver =
        std::ranges::find_if(_paths, [&](const NodePath& path) { return std::ranges::count(path, target); });
    if (&*giver == &taker)
        return;
    if (random.Chance(0.5f))
        std::ranges::reverse(*giver);

    // The piece runs from the target to the giver's last node.
    const auto cut = std::ranges::find(*giver, target);
    const auto left = cut - giver->begin();
    // Taking a whole path needs one to spare. Otherwise the giver keeps 3 nodes, or as many as the
    // taker has if that is fewer: a lone node may leave just one behind.
    const bool keepsEnough =
        left == 0 ? _paths.size() > _wantedPaths : left >= std::min<ptrdiff_t>(MIN_LENGTH, std::ssize(taker));
    if (!keepsEnough || !CanAppend(taker, NodePath(cut, giver->end())))
        return;
    taker.insert(taker.end(), cut, giver->end());
    giver->resize(left);
    // Comes last, because erasing can move the path that `taker` refers to.
    if (giver->empty())
        _paths.erase(giver);
}

bool PathCover::IsPuzzle() const {
    return _paths.size() <= _wantedPaths && std::ranges::all_of(_paths, [this](const NodePath& path) {
               return path.size() >= MIN_LENGTH && !_graph.twin(path.front()) && !_graph.twin(path.back());
           });
}

// The joint must be the only place where the two meet.
bool PathCover::CanAppend(const NodePath& path, const NodePath& piece) const {
    NodeSet taken = 0;
    for (const int node : path)
        taken |= Only(node);
    // Twins count as contacts too, which keeps a path from crossing itself on a bridge.
    int contacts = 0;
    for (const int node : piece)
        contacts += CountOf((_graph.around(node) | _graph.twin(node)) & taken);
    return contacts == 1;
}

} // namespace mirvel::stages
