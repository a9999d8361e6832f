/*
 * Drafts weave-line stages by playing them: a random opening goes into a WeaveLineModel, random
 * legal moves are made on it one by one, and the accepted moves are stored as lstTips. WithGoal
 * then replays those moves on a fresh model and takes the resulting figure as the goal, so moves
 * and goal cannot drift apart. The fixed lessons go through WithGoal as well, while the copy
 * mode's practice lessons are drafted like ordinary stages. A draft that runs into a dead end
 * returns a failure instead of backtracking.
 */
#include <algorithm>

#include "games/line_connect/model/weave/WeaveLineDefine.h"
#include "games/line_connect/model/weave/WeaveLineFormat.h"
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/line_connect/WeaveInspection.h"

namespace mirvel::stages {
namespace {

using namespace line_connect;

struct Ramp {
    int firstMoves, lastMoves;
    WeaveLineLevelMode levelMode = WeaveLineLevelMode::NORAML;
};

// By mode.
constexpr Ramp RAMPS[] = {{1, 4}, {4, 6}, {6, 9}, {9, 12}, {7, 10, WeaveLineLevelMode::COPY}};

// The stages after the mirror's tutorial lead up to its ramp with these numbers of moves.
constexpr int COPY_MODE = 5;
// Entry 0 belongs to stage 2 of the copy mode and entry 6 to stage 8. Plan adds one lesson per
// entry, so a longer or shorter list also changes which stages count as lessons.
constexpr int COPY_PRACTICE_MOVES[] = {2, 2, 3, 3, 4, 5, 6};
constexpr int FIRST_PRACTICE_STAGE = 2;

// Strings through these points: segments, Vs, triangles and quadrilaterals. They are turned and mirrored at random.
const std::vector<int> OPENINGS[] = {
    {11, 13},
    {10, 14},
    {6, 18},
    {5, 9},
    {0, 24},
    {6, 17, 8},
    {15, 7, 19},
    {6, 16, 18},
    {5, 12, 9},
    {7, 16, 18, 7},
    {2, 15, 19, 2},
    {6, 16, 18, 6},
    {2, 11, 13, 2},
    {6, 8, 18, 16, 6},
    {7, 13, 17, 11, 7},
    {2, 14, 22, 10, 2},
    {5, 9, 19, 15, 5},
    {6, 8, 19, 15, 6},
    {2, 13, 22, 11, 2},
};

// How often a move is chosen for landing on another line or point, which hides it in the goal.
constexpr float FIRST_TANGLE_CHANCE = 0.1f;
constexpr float LAST_TANGLE_CHANCE = 0.45f;

// One symmetry serves all points, which keeps the shape intact. Neighbouring points become lines,
// so a closed shape has to repeat its first point: {7, 16, 18, 7} gives three lines.
std::vector<WeaveLine> DraftOpening(Random& random) {
    const Grid grid{WeaveLineDefine::COLUMN_COUNT, WeaveLineDefine::LINE_COUNT};
    const std::vector<int>& points = random.Pick(OPENINGS);
    const Symmetry symmetry = random.Pick(SYMMETRIES);
    std::vector<WeaveLine> lines;
    for (size_t index = 1; index < points.size(); ++index)
        lines.push_back({symmetry.Apply(grid, points[index - 1]), symmetry.Apply(grid, points[index])});
    return lines;
}

// Every legal move, in a random order.
std::vector<WeaveMove> LegalMoves(WeaveLineModel& model, Random& random) {
    std::vector<WeaveMove> moves;
    // Only group 0 is tried, because that is the group Play moves in.
    for (int lineIndex = 0; lineIndex < std::ssize(model.lstShowLine().front()); ++lineIndex) {
        for (int point = 0; point < WeaveLineDefine::POINT_COUNT; ++point) {
            if (model.CanAddLine(0, lineIndex, point))
                moves.push_back({model.GetShownLine(0, lineIndex), point});
        }
    }
    random.Shuffle(moves);
    return moves;
}

// A move names its line by its ends, so the index is looked up anew each time. The line must exist
// by then, which is why stored moves have to be replayed in their order.
void Play(WeaveLineModel& model, const WeaveMove& move) {
    model.AddLine(0, model.FindLineIndex(0, move.line), move.addPoint);
}

float LengthOf(const std::vector<WeaveLine>& lines) {
    float length = 0;
    for (const WeaveLine line : lines)
        length += glm::length(Vec2(GetPointColumnAndLine(line[1]) - GetPointColumnAndLine(line[0])));
    return length;
}

// A line that lies on its group's copy could be left out, so such a stage is shorter than it seems.
bool HidesALine(const WeaveLineModel& model) {
    // The two sums add up different pieces, so they can differ by a float error even when nothing
    // overlaps.
    constexpr float ROUNDING = 0.01f;
    std::vector<WeaveLine> lines;
    for (const std::vector<int>& group : model.lstShowLine()) {
        for (const int lineId : group)
            lines.push_back(model.GetLine(lineId));
    }
    return LengthOf(lines) > LengthOf(model.GetFigure()) + ROUNDING;
}

// Leaves the returned move played on the model. When no move will do, each trial has been undone
// and the model shows the figure it came with.
std::optional<WeaveMove> PlayRandomMove(WeaveLineModel& model, bool wantsTangle, Random& random) {
    const std::vector<WeaveLine> before = model.GetFigure();
    std::vector<WeaveMove> moves = LegalMoves(model, random);
    // This only sets a preference: moves of the unwanted sort stay at the back as a fallback. The
    // partition is stable so that each part keeps its random order.
    std::ranges::stable_partition(moves, [&](const WeaveMove& move) {
        const auto isUnder = [&](WeaveLine line) {
            return IsEndOf(move.addPoint, line) || IsPointOnLine(move.addPoint, line);
        };
        return std::ranges::any_of(before, isUnder) == wantsTangle;
    });
    for (const WeaveMove& move : moves) {
        Play(model, move);
        const std::vector<WeaveLine> after = model.GetFigure();
        if (after != before && IsLegible(after) && !HidesALine(model))
            return move;
        // The remaining moves were listed for the figure before this one, so it has to be taken
        // back before the next is tried.
        model.UndoOnce(false);
    }
    return std::nullopt;
}

// Works on its own copy of the stage and overwrites any goal already in it.
std::string WithGoal(WeaveLineLevelData stage) {
    WeaveLineModel model;
    model.Init(stage);
    for (const WeaveMove& move : stage.lstTips)
        Play(model, move);
    stage.lstGoalLine = model.GetFigure();
    return ToJson(stage);
}

Result<std::string> DraftStage(WeaveLineLevelMode levelMode, int moves, float tangleChance, Random& random) {
    WeaveLineLevelData stage{.levelMode = levelMode, .lstInitLine = DraftOpening(random)};
    WeaveLineModel model;
    model.Init(stage);
    // PlayRandomMove tests the figure only after a move, so the opening needs its own test.
    if (HidesALine(model))
        return Fail("the opening hides its own copy");
    for (int left = moves; left > 0; --left) {
        // Whether to look for a tangle is drawn anew for each move. The accepted move stays on the
        // model, ready for the next round.
        const std::optional<WeaveMove> move = PlayRandomMove(model, random.Chance(tangleChance), random);
        if (!move)
            return Fail("no move is left");
        stage.lstTips.push_back(*move);
    }
    return WithGoal(stage);
}

class WeaveMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::WEAVE_LINE,
                      .folder = "WeaveLine",
                      .lessons = {{1, 1}, {1, 2}, {COPY_MODE, 1}},
                      .kinds = {"single", "copy", "split", "reused point"}};
        for (int practice = 0; practice < std::ssize(COPY_PRACTICE_MOVES); ++practice)
            plan.lessons.push_back({COPY_MODE, FIRST_PRACTICE_STAGE + practice});
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        // The band is the index into RAMPS, so Plan must not lead to more bands than there are
        // ramps.
        const Ramp& ramp = RAMPS[slot.band];
        return DraftStage(ramp.levelMode, RoundToInt(Lerp<float>(ramp.firstMoves, ramp.lastMoves, slot.inBand)),
                          Lerp(FIRST_TANGLE_CHANCE, LAST_TANGLE_CHANCE, slot.progress), random);
    }

    // A roof, an arrow and a mirrored roof. The pages of WeaveLineGuideMask2 sketch these moves.
    Result<std::string> Lesson(StageId id, Random& random) const override {
        // The tangle chance of 0 makes practice stages turn to a covered point only when no other
        // move works.
        if (id.mode == COPY_MODE && id.stage >= FIRST_PRACTICE_STAGE)
            return DraftStage(WeaveLineLevelMode::COPY, COPY_PRACTICE_MOVES[id.stage - FIRST_PRACTICE_STAGE], 0,
                              random);
        if (id == StageId{1, 1})
            return WithGoal({.lstInitLine = {{15, 19}}, .lstTips = {{{15, 19}, 7}}, .lstGuideMask = {0}});
        if (id == StageId{1, 2}) {
            // The guide mask holds one entry per tip, here 1 for the first move and 2 for the
            // second.
            return WithGoal({.lstInitLine = {{6, 8}, {8, 18}, {18, 16}, {16, 6}},
                             .lstTips = {{{6, 8}, 2}, {{16, 18}, 12}},
                             .lstGuideMask = {1, 2}});
        }
        // Reached by whatever id the tests above let through, which among Plan's lessons is only
        // stage 1 of the copy mode.
        return WithGoal({.levelMode = WeaveLineLevelMode::COPY,
                         .lstInitLine = {{5, 9}},
                         .lstTips = {{{5, 9}, 2}},
                         .lstGuideMask = {3}});
    }

    Result<StageFacts> Inspect(StageId, const std::string& text) const override { return InspectWeaveStage(text); }
};

// Initialising this constant registers the maker at program start, so linking the file in is
// enough.
const bool REGISTERED = RegisterMaker<WeaveMaker>();

} // namespace
} // namespace mirvel::stages
