/*
 * Finds the stage's answer by wandering over the figure at random, and picks the links that can
 * carry arrows along it. DraftWalk must come first: the arrow functions look up each link's first
 * pass and so need a walk that covers every link.
 */
#include "tools/stages/one_stroke/Walk.h"

namespace mirvel::stages {
namespace {

constexpr int MAX_TRIES = 400;

int Landing(const Figure& figure, int point) {
    if (!figure.transfers)
        return point;
    const auto [first, second] = *figure.transfers;
    return point == first ? second : point == second ? first : point;
}

// The odd points, or all when there are none. A transfer point is never needed.
std::vector<int> Starts(const Figure& figure) {
    // A link passed twice counts twice at both ends, so it leaves their parity as it is.
    std::vector<int> passes(figure.points.size());
    for (const FigureLink& link : figure.links) {
        passes[link.from] += link.passes;
        passes[link.to] += link.passes;
    }
    std::vector<int> odd, even;
    for (int point = 0; point < std::ssize(passes); ++point) {
        if (Landing(figure, point) == point)
            (passes[point] % 2 ? odd : even).push_back(point);
    }
    return odd.empty() ? even : odd;
}

// Uses up passes in its own copy of the links until it is stuck, without ever stepping back. After
// a step onto a transfer point it goes on from the partner. `start` is taken as it is, which suits
// Starts, as that leaves transfer points out.
Walk Wander(const Figure& figure, int start, Random& random) {
    std::vector<FigureLink> links = figure.links;
    Walk walk, ways;
    for (int point = start;; point = Landing(figure, walk.back().to)) {
        ways.clear();
        for (int index = 0; index < std::ssize(links); ++index) {
            if (const FigureLink& link = links[index]; link.passes > 0 && (link.from == point || link.to == point))
                ways.push_back({index, point, link.from + link.to - point});
        }
        if (ways.empty())
            return walk;
        walk.push_back(random.Pick(ways));
        --links[walk.back().link].passes;
    }
}

} // namespace

Result<Walk> DraftWalk(const Figure& figure, Random& random) {
    size_t passes = 0;
    for (const FigureLink& link : figure.links)
        passes += link.passes;
    const std::vector<int> starts = Starts(figure);
    for (int tries = 0; tries < MAX_TRIES && !starts.empty(); ++tries) {
        // Each step uses up one pass, so equal counts mean that nothing is left over.
        if (Walk walk = Wander(figure, random.Pick(starts), random); walk.size() == passes)
            return walk;
    }
    return Fail("no stroke covers the figure");
}

// The link must occur in the walk, since the result of the search is dereferenced unchecked.
const WalkStep& FirstPass(const Walk& walk, int link) {
    return *std::ranges::find(walk, link, &WalkStep::link);
}

bool CanBeArrow(const Figure& figure, const Walk& walk, int link) {
    const int from = FirstPass(walk, link).from;
    // A double link qualifies if both passes go the same way, but not if the second one returns.
    return std::ranges::none_of(walk, [&](const WalkStep& step) { return step.link == link && step.from != from; }) &&
           figure.HasRoomForArrow(link);
}

std::vector<bool> PickArrows(const Figure& figure, const Walk& walk, float share, Random& random) {
    std::vector<bool> isArrow(figure.links.size());
    // A copy, so that shuffling leaves the indices of `figure.links` alone.
    std::vector<FigureLink> order = figure.links;
    random.Shuffle(order);
    for (const FigureLink& leader : order) {
        // Checked between orbits, so the share can be exceeded: 20 links at 0.3 need 6, and orbits
        // of four stop at 8. A share of 0 stops at once.
        if (std::ranges::count(isArrow, true) >= share * figure.links.size())
            break;
        for (int link = 0; link < std::ssize(figure.links); ++link) {
            if (figure.links[link].orbit == leader.orbit)
                isArrow[link] = CanBeArrow(figure, walk, link);
        }
    }
    return isArrow;
}

} // namespace mirvel::stages
