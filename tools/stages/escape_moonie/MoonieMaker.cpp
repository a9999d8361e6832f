/*
 * Makes and checks stages in which a sliding figure must paint all the floor. Lessons are plain
 * rings, and drafts are carved lattices that grow with the slot's progress. Each stage carries a
 * path that solves it, and Inspect replays that path by whole slides before it looks for traps and
 * draws up the facts. The number of slides is the difficulty.
 */
#include "games/escape_moonie/model/moonie/MoonieBoard.h"
#include "games/escape_moonie/model/moonie/MoonieLevelData.h"
#include "tools/stages/escape_moonie/MoonieCarving.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Bounds.h"
#include "tools/stages/grid/Symmetry.h"

namespace mirvel::stages {
namespace {

using namespace moonie;

// Inside the ring of walls.
constexpr Vec2 FIRST_SIZE{4.4f, 4.6f};
constexpr Vec2 LAST_SIZE{12.4f, 14.4f};
constexpr std::array<IVec2, GUIDED_STAGES> RING_SIZES{{{5, 5}, {6, 7}}};
constexpr float MIN_FLOOR_SHARE = 0.6f;

// Enough floor, and some of it on each of the four sides.
bool FillsItsBoard(const MoonieLattice& lattice) {
    const CellPath floor = lattice.FloorCells();
    const IVec2 inner = lattice.size() - 2;
    CellBounds bounds;
    for (const IVec2 cell : floor)
        bounds.Add(cell);
    // Bounds equal to the inner size mean that floor touches the first and last row and column. A
    // 12 x 14 board also needs 101 cells, as 0.6 of 168 is 100.8.
    return bounds.size() == inner && floor.size() >= inner.x * inner.y * MIN_FLOOR_SHARE;
}

// Reduces the stored path to its directions, plays these on a fresh board and compares the cells
// walked with the stored ones. The comparison includes the first cell, so the path must begin
// where the figure stands.
Result<> Replay(const MoonieLevelData& level) {
    MoonieBoard board(level.levelData);
    CellPath walked{board.figure()};
    for (const MoveDirection direction : SlidesOf(level.pathInfo)) {
        const CellPath slide = board.FindPath(direction);
        walked.insert(walked.end(), slide.begin() + 1, slide.end());
        for (const IVec2 cell : slide)
            board.StepOn(cell);
    }
    if (!board.IsComplete())
        return Fail("the path leaves floor unpainted");
    // A path that turns before its slide is over fails here, because the replayed slide runs on to
    // the wall and yields more cells.
    if (walked != level.pathInfo)
        return Fail("the path is not made of whole slides");
    return {};
}

class MoonieMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        return {.game = GameName::MOONIE, .folder = "Moonie", .lessons = {{1, 1}, {1, 2}}};
    }

    // A ring, begun at its lower left corner.
    Result<std::string> Lesson(StageId id, Random&) const override {
        const IVec2 inner = RING_SIZES.at(id.stage - 1);
        MoonieLevelData level{MoonieLattice(inner + 2), {{1, inner.y}}};
        for (const MoveDirection direction : GUIDED_SLIDES) {
            // Each direction runs to the edge of the inner area, so four of them close the ring: 5
            // x 5 gives a path of 17 cells, the start being both first and last.
            while (level.levelData.IsInner(level.pathInfo.back() + StepOf(direction))) {
                level.pathInfo.push_back(level.pathInfo.back() + StepOf(direction));
                level.levelData.Set(level.pathInfo.back(), LatticeType::CAN_WALK);
            }
        }
        // Must come after the loops, whose last slide returns to the start and marks it as
        // ordinary floor.
        level.levelData.Set(level.pathInfo.front(), LatticeType::PLAYER_POS);
        return level.ToJson();
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        // Progress 0 rounds to 4 x 5 cells and progress 1 to 12 x 14, without the walls.
        const MoonieLattice lattice =
            CarveLattice(IVec2(glm::round(Lerp(FIRST_SIZE, LAST_SIZE, slot.progress))), random);
        if (!FillsItsBoard(lattice))
            return Fail("too little was carved");
        return MoonieLevelData{lattice, PaintGreedily(lattice)}.ToJson();
    }

    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        const Result<MoonieLevelData> level = MoonieLevelData::Parse(text);
        if (!level)
            return level.failure();
        if (const Result<> replayed = Replay(*level); !replayed)
            return replayed.failure();
        // Replay has already shown that the path's first cell is the figure's, so it can stand for
        // the start.
        if (!HasNoTraps(level->levelData, level->pathInfo.front()))
            return Fail("the figure can come to rest where it cannot get back");
        const std::vector<MoveDirection> slides = SlidesOf(level->pathInfo);
        if (id.mode == 1 && id.stage <= GUIDED_STAGES && !std::ranges::equal(slides, GUIDED_SLIDES))
            return Fail("the guide leads right, up, left and down, but the path does not");

        const MoonieLattice& lattice = level->levelData;
        const Grid grid{lattice.size().x, lattice.size().y};
        // Floor and wall look alike from any side, so the symmetry is not needed. The start is
        // left out: boards that differ only in it get the same fingerprint.
        const auto describe = [&](int cell, Symmetry) { return lattice.IsFloor(grid.Position(cell)) ? "." : "#"; };
        return StageFacts{static_cast<double>(slides.size()), GridFingerprint(grid, describe)};
    }
};

// The initialiser is what matters: it registers the maker as the program loads its statics.
const bool REGISTERED = RegisterMaker<MoonieMaker>();

} // namespace
} // namespace mirvel::stages
