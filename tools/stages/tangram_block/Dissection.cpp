/*
 * Cuts a region made of quarter cells into a given number of pieces and writes them as the
 * polygons of a solved level. CutIntoPieces first cuts until there are enough fragments and each
 * fits the largest size, then merges them back, which can give shapes that one straight cut would
 * not. Dissect turns the result into outlines and holes. The cuts are random, so an attempt can
 * fail, and the failure goes back to the caller.
 */
#include "tools/stages/tangram_block/Dissection.h"

namespace mirvel::stages {
namespace {

using tangram::TangramLevelData;

constexpr double STEPS_PER_UNIT = 1e4;
constexpr int CUTS_COMPARED = 4;
constexpr int MAX_CUT_TRIES = 60;
constexpr size_t MAX_CORNERS = 10;
// Of a piece of average size.
constexpr double SMALLEST_SHARE = 0.45;
// Across the grid's lines and its diagonals.
constexpr std::array<Point, 4> CUT_NORMALS{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

bool Fits(const Cover& piece, IVec2 largest) {
    const IVec2 size = lattice::SizeOf(piece);
    return size.x <= largest.x && size.y <= largest.y;
}

// What one straight cut at random takes off, if that leaves two sound parts.
std::optional<Cover> CutOff(const Cover& fragment, Random& random) {
    const std::vector<int> quarters = PartsOf(fragment);
    const Point normal = random.Pick(CUT_NORMALS);
    // One of the two whole-numbered lines around a random quarter: a projection of 2.3 gives 2 or
    // 3.
    const double line = std::floor(glm::dot(lattice::CenterOf(random.Pick(quarters)), normal)) + random.Range(0, 2);
    const auto isBefore = [&](int quarter) { return glm::dot(lattice::CenterOf(quarter), normal) < line; };
    const int seed = random.Pick(quarters);
    Cover side;
    for (const int quarter : quarters)
        side[quarter] = isBefore(quarter) == isBefore(seed);
    const Cover part = lattice::PartAround(side, seed);
    if (!lattice::IsOfHalfCells(part) || !lattice::IsConnected(fragment ^ part))
        return std::nullopt;
    return part;
}

// Cuts a fragment that is too large for the tray, or else the largest, by the most even of a few cuts.
bool CutOne(std::vector<Cover>& fragments, IVec2 largest, Random& random) {
    // The pair puts size limits before area, so a fragment of 20 quarters that does not fit is cut
    // before one of 30 that does.
    Cover& fragment = *std::ranges::max_element(
        fragments, {}, [&](const Cover& other) { return std::pair(!Fits(other, largest), other.count()); });
    std::vector<Cover> cuts;
    for (int tries = 0; tries < MAX_CUT_TRIES && std::ssize(cuts) < CUTS_COMPARED; ++tries) {
        if (const std::optional<Cover> part = CutOff(fragment, random))
            cuts.push_back(*part);
    }
    if (cuts.empty())
        return false;
    const Cover part = std::ranges::max(
        cuts, {}, [&](const Cover& cut) { return std::min(cut.count(), fragment.count() - cut.count()); });
    // The push may move the vector's storage and leave `fragment` dangling, so the fragment is
    // shrunk first.
    fragment ^= part;
    fragments.push_back(part);
    return true;
}

double ShareOfBox(const Cover& piece) {
    const IVec2 size = lattice::SizeOf(piece);
    return static_cast<double>(piece.count()) / (size.x * size.y);
}

// Joins the smallest fragment that can grow to the neighbour with which it is the least stringy.
bool MergeTwo(std::vector<Cover>& fragments, IVec2 largest) {
    std::ranges::stable_sort(fragments, {}, [](const Cover& fragment) { return fragment.count(); });
    for (Cover& fragment : fragments) {
        std::vector<Cover> partners;
        std::ranges::copy_if(fragments, std::back_inserter(partners), [&](const Cover& other) {
            return other != fragment && Fits(fragment | other, largest) && lattice::IsConnected(fragment | other);
        });
        if (partners.empty())
            continue;
        const Cover partner =
            std::ranges::max(partners, {}, [&](const Cover& other) { return ShareOfBox(fragment | other); });
        // Once grown, the fragment no longer equals the partner, so the erase by value takes out
        // only the partner. The erase also spoils the loop's iterators, hence the return straight
        // after it.
        fragment |= partner;
        std::erase(fragments, partner);
        return true;
    }
    return false;
}

Result<std::vector<Cover>> CutIntoPieces(const Cover& region, const DissectionOptions& options, Random& random) {
    std::vector<Cover> pieces{region};
    const auto fits = [&](const Cover& piece) { return Fits(piece, options.largestPiece); };
    // With 5 pieces and 5 merges this makes at least 10 fragments, which the next loop joins back
    // to 5. Merges keep to the size limit, so fitting is not tested again.
    while (std::ssize(pieces) < options.pieces + options.merges || !std::ranges::all_of(pieces, fits)) {
        if (!CutOne(pieces, options.largestPiece, random))
            return Fail("a fragment cannot be cut");
    }
    while (std::ssize(pieces) > options.pieces) {
        if (!MergeTwo(pieces, options.largestPiece))
            return Fail("no two fragments fit a slot together");
    }
    // For 100 quarters and 5 pieces the limit is 0.45 * 20 = 9 quarters.
    const double smallest = SMALLEST_SHARE * region.count() / options.pieces;
    if (std::ranges::any_of(pieces, [&](const Cover& piece) { return piece.count() < smallest; }))
        return Fail("a piece is too small");
    random.Shuffle(pieces);
    return pieces;
}

} // namespace

Result<TangramLevelData> Dissect(const Cover& region, const DissectionOptions& options, Random& random) {
    if (!lattice::IsConnected(region) || !lattice::IsOfHalfCells(region))
        return Fail("the container is not one region of half cells");
    const Result<std::vector<Cover>> pieces = CutIntoPieces(region, options, random);
    if (!pieces)
        return pieces.failure();

    TangramLevelData level{.lineCount = options.grid.height, .columnCount = options.grid.width};
    for (const Cover& piece : *pieces) {
        const std::vector<Polygon> rings = lattice::RingsOf(piece);
        if (rings.size() != 1 || rings.front().vertices.size() > MAX_CORNERS)
            return Fail("a piece is jagged or has a hole");
        AddSolvedPiece(level, rings.front());
    }
    // The outer ring is told by its positive area; holes run the other way and are reversed, so
    // that all are stored in the same sense.
    for (Polygon& ring : lattice::RingsOf(region)) {
        if (ring.SignedArea() > 0) {
            level.canPlaceContainer = ring;
        } else {
            std::ranges::reverse(ring.vertices);
            level.lstHollowedPolygon.push_back(ring);
        }
    }
    const auto isInside = [&](const Polygon& hole) { return level.canPlaceContainer.Contains(hole); };
    if (!std::ranges::all_of(level.lstHollowedPolygon, isInside))
        return Fail("a hole touches the edge");
    return level;
}

// Stores the piece with the least corner of its bounds at the origin, and that corner as its
// solved place. The two lists grow together, so one index serves both.
void AddSolvedPiece(TangramLevelData& level, const Polygon& solved) {
    const Point corner = solved.Bounds().min;
    Polygon piece = solved.Moved(-corner);
    std::ranges::transform(piece.vertices, piece.vertices.begin(), Tidied);
    level.lstPolygon.push_back(std::move(piece));
    level.lstStandardPos.push_back(Tidied(corner));
}

Point Tidied(Point point) {
    // Adding 0.0 turns a negative zero, which rounding -0.00001 gives, into a plain 0.
    return glm::round(point * STEPS_PER_UNIT) / STEPS_PER_UNIT + 0.0;
}

} // namespace mirvel::stages
