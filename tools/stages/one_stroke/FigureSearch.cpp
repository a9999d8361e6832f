/*
 * Searches for a figure that can be drawn in one stroke and comes close to a wish for links,
 * doubles and crossings. DraftFigure gets a layout of points, and FigureSearch first gathers every
 * usable link on it together with its symmetric images as one orbit. Run then switches orbits on,
 * off or to double, letting Judge score each choice, and hands the first one that is good enough
 * to Build. Because whole orbits are switched, the figure keeps the layout's symmetry. Clashing
 * orbits are kept apart by Changed, so Judge does not look for them.
 */
#include "tools/stages/one_stroke/FigureSearch.h"

#include <numeric>
#include <set>

#include "tools/stages/one_stroke/Layout.h"

namespace mirvel::stages {
namespace {

constexpr double LAYOUT_CLEARANCE = 0.48;
constexpr double MAX_ARC_LENGTH = 2.3; // In the layout's units.
constexpr float STRAIGHT_AMONG_CURVES_CHANCE = 0.6f;
constexpr int DOUBLE_CROSSING_WEIGHT = 5; // A double link is busy enough by itself.
constexpr int MOVES = 900;
constexpr float UPHILL_CHANCE = 0.15f;
constexpr int MAX_UPHILL = 6;
constexpr double MIN_FIGURE_SIZE = 3.9;
constexpr int FLAW_COST = 2;

// A link with its images.
struct Orbit {
    // Both lists run in parallel, and the first outline speaks for the others in Compare.
    std::vector<FigureLink> links;
    std::vector<Outline> outlines;
};

class FigureSearch {
public:
    FigureSearch(const FigureWish& wish, Layout layout, Random& random)
        : _wish(wish), _layout(std::move(layout)), _blank{.points = _layout.points}, _random(random) {
        CollectOrbits();
    }

    // A random walk that starts from the empty choice. It returns the first acceptable figure, not
    // the best, and a failure in Build ends the search.
    Result<Figure> Run() {
        if (_orbits.empty())
            return Fail("nothing can be linked");
        Choice choice(_orbits.size());
        Verdict verdict = Judge(choice);
        for (int move = 0; move < MOVES; ++move) {
            const Choice next = Changed(choice);
            const Verdict nextVerdict = Judge(next);
            // Equal or cheaper choices are taken each time. Now and then a choice up to 6 dearer
            // passes too, which is as much as three extra flaws, so that the search can leave a
            // dead end.
            const int slack = _random.Chance(UPHILL_CHANCE) ? _random.Range(0, MAX_UPHILL + 1) : 0;
            if (nextVerdict.cost() > verdict.cost() + slack)
                continue;
            choice = next;
            verdict = nextVerdict;
            // Flaws are never tolerated, while misses are in proportion: 1 for 5 links, 4 for 32.
            if (verdict.flaws == 0 && verdict.misses <= 1 + _wish.links / 10)
                return Build(choice);
        }
        return Fail("no figure on this layout");
    }

private:
    using Choice = std::vector<int>; // The passes of each orbit's links; 0 leaves them out.

    struct Verdict {
        int flaws = 0;  // Any of these rules the figure out.
        int misses = 0; // How far it is from the wish.
        int cost() const { return FLAW_COST * flaws + misses; }
    };

    struct Relation {
        bool clashes = false;
        int crossings = 0;
    };

    std::vector<int> PickBends() {
        if (!_wish.curved)
            return {0};
        std::vector<int> bends;
        for (const int bend : _layout.bends)
            bends.insert(bends.end(), {bend, -bend});
        // Decided once per search, so a curved figure either has straight links to choose from
        // everywhere or has none.
        if (_random.Chance(STRAIGHT_AMONG_CURVES_CHANCE))
            bends.push_back(0);
        return bends;
    }

    void CollectOrbits() {
        const std::vector<int> bends = PickBends();
        for (int from = 0; from < std::ssize(_layout.points); ++from) {
            // Starting after `from` visits each pair once and matches the order of ends that
            // AddOrbitOf stores.
            for (int to = from + 1; to < std::ssize(_layout.points); ++to) {
                if (glm::distance(_layout.points[from], _layout.points[to]) > _layout.reach ||
                    (IsTransfer(from) && IsTransfer(to)))
                    continue;
                for (const int bend : bends)
                    AddOrbitOf({from, to, bend});
            }
        }
        // The table is indexed by the number of orbits, so it is sized once they are all known:
        // with 3 orbits it has 9 slots, and the pair 1, 2 is in slot 5.
        _relations.resize(_orbits.size() * _orbits.size());
    }

    // Collects the images of a link under each symmetry, and keeps them all or none: dropping a
    // single bad image would break the symmetry.
    void AddOrbitOf(const FigureLink& link) {
        Orbit orbit;
        for (const Layout::Mapping& symmetry : _layout.symmetries) {
            FigureLink image{symmetry.image[link.from], symmetry.image[link.to],
                             symmetry.mirrors ? -link.bend : link.bend};
            // With the smaller index first, an arc has one key whichever way it was reached.
            // Reversing a link negates its bend: 4 to 2 at 30 is 2 to 4 at -30.
            if (image.from > image.to)
                image = {image.to, image.from, -image.bend};
            // Symmetries may map a link onto itself or onto one met before. The key is stored
            // before the checks below, so a rejected link is not tried again.
            if (!_seen.insert({image.from, image.to, image.bend}).second)
                continue;
            const Curve shape = _blank.Shape(image);
            const Outline outline(shape);
            const auto isClear = [&](Point point) { return outline.IsClearOf(point, LAYOUT_CLEARANCE); };
            if ((_wish.curved && shape.length() > MAX_ARC_LENGTH) || !std::ranges::all_of(_layout.points, isClear))
                return;
            orbit.links.push_back(image);
            orbit.outlines.push_back(outline);
        }
        // The order matters, as Compare reads the first outline and an orbit whose images were all
        // seen has none. Comparing the orbit with itself rejects links that clash with their own
        // images.
        if (!orbit.links.empty() && !Compare(orbit, orbit).clashes)
            _orbits.push_back(std::move(orbit));
    }

    // One link stands for all of its orbit. Crossings within an orbit count twice, like all others over both orders.
    Relation Compare(const Orbit& a, const Orbit& b) const {
        Relation relation;
        for (const Outline& other : b.outlines) {
            // Applies when an orbit is compared with itself: a link does not meet itself.
            if (&other == &a.outlines.front())
                continue;
            const Outline::Meeting meeting = a.outlines.front().Meet(other, _wish.minForkDegrees);
            relation.clashes |= meeting == Outline::Meeting::Clash;
            relation.crossings += meeting == Outline::Meeting::Crossing ? static_cast<int>(a.links.size()) : 0;
        }
        return relation;
    }

    // Compares a pair when it is first needed and remembers the result. The table keeps its size
    // during the search, so the reference stays valid.
    const Relation& Relate(size_t a, size_t b) {
        std::optional<Relation>& relation = _relations[a * _orbits.size() + b];
        if (!relation)
            relation = Compare(_orbits[a], _orbits[b]);
        return *relation;
    }

    bool IsTransfer(int point) const { return _layout.transfers && std::ranges::count(*_layout.transfers, point) > 0; }

    Choice Changed(Choice choice) {
        const int orbit = _random.Range(0, static_cast<int>(choice.size()));
        const int states = _wish.doubles > 0 ? 3 : 2;
        // The step is at least 1 and less than the number of states, so the orbit does change:
        // with three states, 2 plus 2 wraps to 1.
        choice[orbit] = (choice[orbit] + _random.Range(1, states)) % states;
        // An orbit that is switched on drives out those it clashes with. It cannot drive out
        // itself, because AddOrbitOf accepted no orbit that clashes within itself.
        for (size_t other = 0; other < choice.size() && choice[orbit] > 0; ++other) {
            if (choice[other] > 0 && Relate(orbit, other).clashes)
                choice[other] = 0;
        }
        return choice;
    }

    std::vector<FigureLink> LinksOf(const Choice& choice) const {
        std::vector<FigureLink> links;
        for (int orbit = 0; orbit < std::ssize(choice); ++orbit) {
            for (const FigureLink& link : choice[orbit] > 0 ? _orbits[orbit].links : std::span<const FigureLink>())
                links.push_back({link.from, link.to, link.bend, choice[orbit], orbit});
        }
        return links;
    }

    int CountCrossings(const Choice& choice) {
        std::vector<size_t> chosen;
        for (size_t orbit = 0; orbit < choice.size(); ++orbit) {
            if (choice[orbit] > 0)
                chosen.push_back(orbit);
        }
        // Over all ordered pairs each crossing is counted twice. Two orbits of 4 links with 4
        // crossings between them add 4 for either order, and 8 is halved to 4. An orbit is paired
        // with itself once, but Compare has already doubled that count.
        int twice = 0;
        for (const size_t a : chosen) {
            for (const size_t b : chosen)
                twice += Relate(a, b).crossings * (choice[a] > 1 || choice[b] > 1 ? DOUBLE_CROSSING_WEIGHT : 1);
        }
        return twice / 2;
    }

    // Scores a choice. Flaws make a figure unusable, such as too many odd points, separate parts
    // or too many crossings; misses measure the distance from the wished numbers and the points
    // left unused.
    Verdict Judge(const Choice& choice) {
        const std::vector<FigureLink> links = LinksOf(choice);
        const size_t pointCount = _layout.points.size();
        std::vector<int> arms(pointCount), passes(pointCount), island(pointCount);
        std::iota(island.begin(), island.end(), 0);
        int doubles = 0;
        for (const FigureLink& link : links) {
            for (const int end : {link.from, link.to}) {
                ++arms[end];
                passes[end] += link.passes;
            }
            doubles += link.passes - 1;
            // Joins two islands by giving one the label of the other. The copies made by int{}
            // matter: replace takes its values by reference and would otherwise overwrite the
            // label it is still looking for.
            std::ranges::replace(island, int{island[link.from]}, int{island[link.to]});
        }

        Verdict verdict{.misses =
                            std::abs(static_cast<int>(links.size()) - _wish.links) + std::abs(doubles - _wish.doubles)};
        // One stroke can pass a connected figure when no more than two points have an odd number
        // of passes. Four odd points are therefore 2 flaws.
        int oddPoints = 0;
        int islands = 0;
        for (int point = 0; point < static_cast<int>(pointCount); ++point) {
            // The two transfer points have equally many passes, so together they are even.
            oddPoints += IsTransfer(point) ? 0 : passes[point] % 2;
            // Each island has exactly one point that still carries its own index as label, so
            // counting those counts islands. Points without links are left out.
            islands += arms[point] > 0 && island[point] == point;
            verdict.misses += arms[point] == 0;
            // A transfer point must be in use, while any other point must not be a dead end with a
            // single link.
            verdict.flaws += IsTransfer(point) ? arms[point] == 0 : arms[point] == 1;
        }
        verdict.flaws += std::max(oddPoints - 2, 0) + std::abs(islands - 1) + (_wish.doubles > 0 && doubles == 0) +
                         std::max(CountCrossings(choice) - _wish.maxCrossings, 0);
        return verdict;
    }

    // With only the points that are in use.
    Result<Figure> Build(const Choice& choice) const {
        Figure figure{.links = LinksOf(choice)};
        std::vector<int> newIndex;
        for (int point = 0; point < std::ssize(_layout.points); ++point) {
            // An unused point gets the index of the next kept one, but no link refers to it. With
            // points 0, 2 and 3 of four in use, the list is 0, 1, 1, 2.
            newIndex.push_back(static_cast<int>(figure.points.size()));
            if (std::ranges::any_of(figure.links,
                                    [&](const FigureLink& link) { return link.from == point || link.to == point; }))
                figure.points.push_back(_layout.points[point]);
        }
        for (FigureLink& link : figure.links) {
            link.from = newIndex[link.from];
            link.to = newIndex[link.to];
        }
        // Both transfer points were kept, since Judge counts an unused one as a flaw and Run
        // builds from flawless choices.
        if (const auto& pair = _layout.transfers)
            figure.transfers = {newIndex[pair->front()], newIndex[pair->back()]};
        const Point size = figure.FitToBoard(_wish.longestLink);
        // A narrow figure, or one held small by its longest link, can end up below this size even
        // after scaling.
        if (std::min(size.x, size.y) < MIN_FIGURE_SIZE)
            return Fail("the figure would look lost on the board");
        return figure;
    }

    // Members are initialised in this order, and `_blank` copies its points from `_layout`, so it
    // must stay below it. The wish and the random source are held by reference and must outlive
    // the search.
    const FigureWish& _wish;
    const Layout _layout;
    const Figure _blank; // The layout's points, to shape links on.
    Random& _random;
    std::set<std::array<int, 3>> _seen;
    std::vector<Orbit> _orbits;
    std::vector<std::optional<Relation>> _relations;
};

} // namespace

Result<Figure> DraftFigure(const FigureWish& wish, Random& random) {
    // Larger figures are denser: most of their points lie inside, where more links meet.
    const float linksPerPoint = Lerp(1.15f, 1.75f, Clamp01(wish.links / 22.0f)) + random.Range(0.0f, 0.3f);
    // At 22 links the ratio lies between 1.75 and 2.05, which asks for 11 to 13 points.
    Result<Layout> layout = DraftLayout(RoundToInt(wish.links / linksPerPoint), wish.transfers, random);
    return layout ? FigureSearch(wish, std::move(*layout), random).Run() : layout.failure();
}

} // namespace mirvel::stages
