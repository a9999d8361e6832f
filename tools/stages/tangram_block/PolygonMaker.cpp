/*
 * Carries a tangram stage from draft to inspected record. Draft and Lesson get a level from the
 * derived maker's DraftLevel and write it as JSON; Inspect parses that text again, checks areas,
 * pieces and snapping, and only then asks the derived maker to rate it. The limits of the tray
 * enter through LargestPiece, which CheckPiece applies to the finished pieces. The static
 * functions at the end serve levels on the lattice: they choose among several cuts by how much
 * effort the search for a solution takes.
 */
#include "tools/stages/tangram_block/PolygonMaker.h"

#include "games/tangram_block/model/tangram/TangramDefine.h"
#include "games/tangram_block/model/tangram/TangramModelProxy.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using namespace tangram;

// In pixels, as Tangram/TangramPlayFrame and Common/PieceTray lay them out.
constexpr double BOARD_LENGTH = 520;
constexpr Point TRAY_SIZE{608, 244};
constexpr double SLOT_MARGIN = 4;
constexpr int SLOTS_PER_ROW = 5; // More pieces take two rows; so do the animals, which always have this many in each.

// In grid units, or square units where areas are compared. It is also the step to which Describe
// rounds corners.
constexpr double TOLERANCE = 0.01;
// No part of a piece is narrower than this, for a finger to take it and an eye to tell it from a line.
constexpr double NARROWEST_PART = 0.5;

// Projects the point onto the edge's line and clamps to its ends: for (3, 4) and the edge from (0,
// 0) to (2, 0), 1.5 becomes 1 and the distance is taken to (2, 0). The ends must differ, as the
// squared length of the edge is the divisor.
double DistanceToEdge(Point point, Point from, Point to) {
    const Point edge = to - from;
    const double along = std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0, 1.0);
    return glm::distance(point, from + along * edge);
}

// The least distance between a corner and an edge that does not end there: the width of the narrowest neck or spike.
double NarrowestPart(const Polygon& piece) {
    const std::vector<Point>& corners = piece.vertices;
    const size_t count = corners.size();
    double narrowest = std::numeric_limits<double>::max();
    for (size_t corner = 0; corner < count; ++corner) {
        for (size_t edge = 0; edge < count; ++edge) {
            // The two edges that end at this corner would always give zero. In a half-cell
            // triangle the least value left is from the right angle to the long side, about 0.71,
            // which is above NARROWEST_PART.
            if (edge != corner && (edge + 1) % count != corner)
                narrowest =
                    std::min(narrowest, DistanceToEdge(corners[corner], corners[edge], corners[(edge + 1) % count]));
        }
    }
    return narrowest;
}

// Where the pieces lie in the solution, to a hundredth of a unit and whatever their order.
std::string Describe(const TangramLevelData& level, Symmetry symmetry) {
    const auto turned = [&](Polygon polygon) {
        for (Point& vertex : polygon.vertices)
            vertex = symmetry.Apply(vertex);
        return polygon;
    };
    // Taken from the turned container, because a turn or mirroring can move the whole level;
    // measuring from here makes equal layouts give equal text.
    const Point origin = turned(level.canPlaceContainer).Bounds().min;
    std::multiset<std::string> pieces;
    for (int index = 0; index < level.pieceCount(); ++index) {
        // A sorted set makes the text independent of the corner a polygon starts at and of its
        // direction, which mirroring reverses. The multiset around it does the same for the order
        // of pieces, yet keeps equal entries.
        std::set<std::string> corners;
        for (const Point vertex : turned(level.SolvedPiece(index)).Moved(-origin).vertices)
            corners.insert(fmt::format("{},{}", std::lround(vertex.x / TOLERANCE), std::lround(vertex.y / TOLERANCE)));
        pieces.insert(fmt::format("{}", fmt::join(corners, " ")));
    }
    return fmt::format("{}", fmt::join(pieces, ";"));
}

// Drops every piece over its place, as a finger would.
Result<> ReplaySolution(const TangramLevelData& level) {
    TangramModel model;
    model.levelData = level;
    const TangramModelProxy rules(model);
    for (int index = 0; index < level.pieceCount(); ++index) {
        model.selectIndex = index;
        const std::optional<Point> landing = rules.FindLanding(level.lstStandardPos[index]);
        if (!landing || glm::distance(*landing, level.lstStandardPos[index]) > TOLERANCE)
            return Fail("piece {} does not snap to its place", index);
        // The piece is recorded where it landed before the next one is tried, so the model fills
        // up in index order as it would in play.
        model.dicPlacedPolygon[index] = level.lstPolygon[index].Moved(*landing);
    }
    return {};
}

// The container's area less its holes and pieces, all taken as positive areas. A 4 x 4 container
// with a hole of one cell leaves 15 for the pieces; a positive result means too little piece area,
// a negative one too much.
double UncoveredArea(const TangramLevelData& level) {
    double area = level.canPlaceContainer.SignedArea();
    for (const std::vector<Polygon>* polygons : {&level.lstHollowedPolygon, &level.lstPolygon}) {
        for (const Polygon& polygon : *polygons)
            area -= polygon.SignedArea();
    }
    return area;
}

} // namespace

GamePlan PolygonMaker::BasePlan() const {
    return {.game = _game, .folder = FolderOf(_game), .lessons = {{1, 1}}};
}

Result<std::string> PolygonMaker::Draft(const Slot& slot, Random& random) const {
    const Result<TangramLevelData> level = DraftLevel(slot, random);
    if (!level)
        return level.failure();
    return level->ToJson();
}

Result<std::string> PolygonMaker::Lesson(StageId id, Random& random) const {
    // Only the id is set; the rest of the slot, its band included, keeps its defaults.
    Result<TangramLevelData> level = DraftLevel({.id = id}, random);
    if (!level)
        return level.failure();
    for (int step = 0; step < level->pieceCount(); ++step)
        level->lstGuideTransition.push_back(fmt::format("tGuide{}", step));
    return level->ToJson();
}

// Expects text that parses as a level, since the result is dereferenced without a test. Only the
// mode and level numbers change.
std::string PolygonMaker::Stamp(StageId id, const std::string& text) const {
    TangramLevelData level = *TangramLevelData::Parse(text);
    level.mode = id.mode;
    level.level = id.stage;
    return level.ToJson();
}

Result<StageFacts> PolygonMaker::Inspect(StageId, const std::string& text) const {
    const Result<TangramLevelData> level = TangramLevelData::Parse(text);
    if (!level)
        return level.failure();
    if (const Result<> playable = level->CheckPlayable(); !playable)
        return playable.failure();
    if (std::abs(UncoveredArea(*level)) > TOLERANCE)
        return Fail("the pieces do not fill the container");
    for (int index = 0; index < level->pieceCount(); ++index) {
        if (const Result<> checked = CheckPiece(*level, index); !checked)
            return checked.failure();
    }
    if (const Result<> replayed = ReplaySolution(*level); !replayed)
        return replayed.failure();
    // Rating comes after all the checks, so that derived makers can count on a level that is
    // playable and filled.
    StageFacts facts = Rate(*level);
    facts.fingerprint = Fingerprint([&](Symmetry symmetry) { return Describe(*level, symmetry); });
    return facts;
}

Result<> PolygonMaker::CheckPiece(const TangramLevelData& level, int index) const {
    const Polygon::Box box = level.lstPolygon[index].Bounds();
    // Pieces are stored relative to their own box. The size test below reads the box's maximum as
    // its size, and SearchEffort shifts pieces from the origin, so both need this.
    if (glm::length(box.min) > TOLERANCE)
        return Fail("the box of piece {} does not start at the origin", index);
    const Point largest = LargestPiece({level.columnCount, level.lineCount}, level.pieceCount());
    if (box.max.x > largest.x || box.max.y > largest.y)
        return Fail("piece {} does not fit its slot", index);
    // The tolerance lets a part of exactly half a unit pass in spite of rounding.
    if (NarrowestPart(level.lstPolygon[index]) < NARROWEST_PART - TOLERANCE)
        return Fail("piece {} is a sliver", index);
    return {};
}

// Divides the tray into slots, takes off the margin and converts pixels to grid units. Seven
// pieces make 4 x 2 slots, each 608 / 4 - 4 = 148 pixels wide and 244 / 2 - 4 = 118 high; on a 6 x
// 6 grid a unit is 520 / 6, about 86.7 pixels, times the game's NotPlacedSize.
Point PolygonMaker::LargestPiece(Grid grid, int pieces) const {
    Point slots = pieces <= SLOTS_PER_ROW ? Point(pieces, 1) : Point((pieces + 1) / 2, 2);
    if (_game == GameName::TANGRAM_SHAPES)
        slots = {SLOTS_PER_ROW, 2};
    const double pixelsPerUnit = BOARD_LENGTH / std::max(grid.width, grid.height) * NotPlacedSize(_game);
    return (TRAY_SIZE / slots - SLOT_MARGIN) / pixelsPerUnit;
}

Result<TangramLevelData> PolygonMaker::HardestCut(const Cover& region, const DissectionOptions& options, int cuts,
                                                  Random& random) {
    Result<TangramLevelData> hardest = Fail("no cut was tried");
    double greatestEffort = 0;
    for (int cut = 0; cut < cuts; ++cut) {
        Result<TangramLevelData> level = Dissect(region, options, random);
        // A failed cut counts as zero effort, so it cannot replace one that scored above zero.
        // With >= the first cut always replaces the placeholder failure, which leaves Dissect's
        // own reason when every cut fails; ties go to the later cut.
        if (const double effort = level ? SearchEffort(*level) : 0; effort >= greatestEffort) {
            greatestEffort = effort;
            hardest = std::move(level);
        }
    }
    return hardest;
}

Cover PolygonMaker::OpenRegion(const TangramLevelData& level) {
    Cover region = lattice::RegionOf(level.canPlaceContainer);
    for (const Polygon& hole : level.lstHollowedPolygon)
        region &= ~lattice::RegionOf(hole);
    return region;
}

// Lists for each piece every shift by whole cells that keeps it on the open region, without
// turning it, and hands the lists to CoverEffort. A 2 x 2 square on an open 4 x 4 board has 3 x 3
// = 9 places. Pieces and container must lie on the lattice, within its board.
double PolygonMaker::SearchEffort(const TangramLevelData& level) {
    const Cover board = OpenRegion(level);
    std::vector<std::vector<Cover>> places;
    for (const Polygon& piece : level.lstPolygon) {
        const Cover region = lattice::RegionOf(piece);
        places.emplace_back();
        for (int cell = 0; cell < lattice::CELLS.size(); ++cell) {
            const std::optional<Cover> place = lattice::Shifted(region, lattice::CELLS.Position(cell));
            if (place && (*place & ~board).none())
                places.back().push_back(*place);
        }
    }
    return CoverEffort(board, places);
}

} // namespace mirvel::stages
