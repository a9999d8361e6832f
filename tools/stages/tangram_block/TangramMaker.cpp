/*
 * Makes square tangram stages that grow harder band by band. A slot's band picks a row of BANDS;
 * DrawContainer bites corners, notches and holes out of a square, and HardestCut divides what is
 * left into pieces. Rate later judges the finished level from its polygons alone, without knowing
 * its band. The maker registers itself when the program starts.
 */
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/tangram_block/PolygonMaker.h"

namespace mirvel::stages {
namespace {

using tangram::TangramLevelData;

constexpr double DIFFICULTY_PER_PIECE = 2;

struct Band {
    StageId first;
    int pieces;
    int length; // Of the square grid.
    int merges;
    float notched; // The chance of each corner and side to lose a bite.
    int maxHoles;
};

// A slot's band is used directly as an index here, and Plan passes the same table on, so rows must
// stay in stage order. The last row keeps the size of the one before but has fewer bites and
// holes.
constexpr std::array<Band, 11> BANDS{{{{1, 1}, 3, 4, 1, 0, 0},
                                      {{1, 6}, 4, 4, 2, 0, 0},
                                      {{1, 18}, 5, 5, 3, 0, 0},
                                      {{2, 1}, 6, 6, 4, 0.1f, 0},
                                      {{2, 21}, 7, 6, 5, 0.2f, 0},
                                      {{3, 1}, 8, 7, 6, 0.2f, 1},
                                      {{3, 21}, 9, 8, 7, 0.2f, 1},
                                      {{4, 1}, 10, 8, 8, 0.2f, 1},
                                      {{4, 21}, 11, 9, 9, 0.2f, 2},
                                      {{5, 1}, 12, 10, 10, 0.2f, 2},
                                      {{5, 21}, 12, 10, 10, 0.05f, 1}}};

// Its edges run along the diagonals, so a whole centre and radius keep it on the lattice. Around a
// corner of the container only a triangle of it falls inside; around a point on a side, a notch
// twice as wide as deep.
Polygon Diamond(Point center, double radius) {
    return Polygon{{{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}}}.Moved(center);
}

Cover DrawContainer(const Band& band, Random& random) {
    const int length = band.length;
    Cover region = lattice::RegionOf(Polygon::Rectangle({0, 0}, Point(length)));
    const auto remove = [&](const Polygon& bite) { region &= ~lattice::RegionOf(bite); };
    const auto inside = [&] { return random.Range(2, length - 1); };

    // Corners go in opposite pairs, and so do notches, so that the container looks meant.
    for (const int top : {0, length}) {
        const int size = random.Range(1, length / 3 + 1);
        // Each pass bites two corners that face each other across the centre: (0, 0) with (length,
        // length), then (length, 0) with (0, length). The chance is double that of a notch pair,
        // so 0.1 in the table means 0.2 here.
        if (random.Chance(2 * band.notched)) {
            remove(Diamond({top, 0}, size));
            remove(Diamond({length - top, length}, size));
        }
    }
    for (const bool upright : {true, false}) {
        const int along = inside();
        const Point notch = upright ? Point(along, 0) : Point(0, along);
        if (random.Chance(band.notched)) {
            remove(Diamond(notch, 1));
            remove(Diamond(Point(length) - notch, 1));
        }
    }
    // Holes are drawn independently and may overlap, so fewer can show than were drawn.
    for (int holes = random.Range(0, band.maxHoles + 1); holes > 0; --holes) {
        const Point at{inside(), inside()};
        remove(random.Chance(0.5f) ? Diamond(at, 1) : Polygon::Rectangle(at, at + 1.0));
    }
    return region;
}

// Squares, later with bitten edges and holes, cut into ever more and more crooked pieces.
class TangramMaker : public PolygonMaker {
public:
    TangramMaker() : PolygonMaker(GameName::TANGRAM) {}

    GamePlan Plan() const override {
        GamePlan plan = BasePlan();
        plan.StartBandsAt(BANDS);
        plan.draftsPerStage = 3;
        plan.kinds = {"hole", "notched container"};
        return plan;
    }

protected:
    Result<TangramLevelData> DraftLevel(const Slot& slot, Random& random) const override {
        const Band& band = BANDS[slot.band];
        const Grid grid{band.length, band.length};
        // Conversion to whole cells rounds down, so the limit given to the cutter never exceeds
        // what the slot can show.
        const IVec2 largest = LargestPiece(grid, band.pieces);
        // The container is drawn once and all cuts compete on it: one cut in the first band,
        // eleven in the last.
        return HardestCut(DrawContainer(band, random), {grid, band.pieces, largest, band.merges}, 1 + slot.band,
                          random);
    }

    StageFacts Rate(const TangramLevelData& level) const override {
        StageFacts facts{.difficulty = DIFFICULTY_PER_PIECE * level.pieceCount() + SearchEffort(level)};
        if (!level.lstHollowedPolygon.empty())
            facts.kinds.insert("hole");
        // Compares the outline alone, so holes do not count. Two corner bites of size 1 take half
        // a cell each and leave 35 of 36 on a 6 x 6 grid.
        if (level.canPlaceContainer.SignedArea() < level.columnCount * level.lineCount)
            facts.kinds.insert("notched container");
        return facts;
    }
};

// Initialising this constant is what registers the maker.
const bool REGISTERED = RegisterMaker<TangramMaker>();

} // namespace
} // namespace mirvel::stages
