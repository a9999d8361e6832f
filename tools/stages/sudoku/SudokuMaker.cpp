// Makes the sudoku stages: fill a grid, dig while the solution stays unique, and keep the puzzle when the
// game's own solver finds it as hard as its place asks.

#include "engine/core/Format.h"
#include "framework/text/GameText.h"
#include "games/sudoku/model/SudokuHint.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/sudoku/Backtracking.h"
#include "tools/stages/sudoku/Grade.h"
#include "tools/stages/sudoku/Lessons.h"

namespace mirvel::sudoku {
namespace {

using namespace stages;
using enum SolutionType;

constexpr StageId FIRST_LESSON{1, 1};
constexpr StageId SECOND_LESSON{1, 2};
constexpr char EMPTY_IN_SOLVE = '0';

// The range in which a stage's hardest technique lies, per mode.
constexpr std::array<std::pair<SolutionType, SolutionType>, 4> MODE_TECHNIQUES{{
    {FULL_HOUSE, HIDDEN_SINGLE},
    {NAKED_SINGLE, HIDDEN_SINGLE},
    {LOCKED_CANDIDATES, SUBSETS},
    {X_WING, UNIQUE},
}};

struct Band {
    StageId first;
    // The stages take turns at having these as their hardest step, so that the rare ones come up too.
    std::vector<std::string> hardestNames;
    // The givens fall evenly through the band. 0 digs as far as it goes.
    int firstGivens = 0;
    int lastGivens = 0;
};

const std::vector<Band>& Bands() {
    using Text = GameText;
    static const std::vector<Band> BANDS{
        {{1, 1}, {Text::SUDOKU_S_NAKED_SINGLE()}, 50, 38},
        {{2, 1}, {Text::SUDOKU_S_NAKED_SINGLE()}, 36, 34},
        {{2, 15}, {Text::SUDOKU_S_HIDDEN_SINGLE()}, 34, 30},
        {{3, 1}, {Text::SUDOKU_S_LOCKED_CANDIDATE_TYPE_1(), Text::SUDOKU_S_LOCKED_CANDIDATE_TYPE_2()}},
        {{3, 21},
         {Text::SUDOKU_S_NAKED_PAIR(), Text::SUDOKU_S_HIDDEN_PAIR(), Text::SUDOKU_S_NAKED_TRIPLE(),
          Text::SUDOKU_S_HIDDEN_TRIPLE(), Text::SUDOKU_S_NAKED_QUADRUPLE(), Text::SUDOKU_S_HIDDEN_QUADRUPLE()}},
        {{4, 1},
         {Text::SUDOKU_S_X_WING(), Text::SUDOKU_S_SKYSCRAPER(), Text::SUDOKU_S_STRING_KITE_2(),
          Text::SUDOKU_S_TURBOT_FISH(), Text::SUDOKU_S_EMPTY_RECTANGLE()}},
        {{4, 26}, {Text::SUDOKU_S_W_WING(), Text::SUDOKU_S_XY_WING(), Text::SUDOKU_S_XYZ_WING()}},
        {{4, 43},
         {Text::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1(), Text::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2(),
          Text::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3(), Text::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4()}},
    };
    return BANDS;
}

// Presses the hint button until the board is solved, starting without notes as a player does.
Result<> FollowHints(const SudokuStage& stage) {
    Sudoku board(stage.code);
    bool hasNotes = false; // notes that are asked for twice have lost a true digit to some step
    while (!stage.IsSolved(board)) {
        const SudokuHint next = NextHint(stage, board);
        const auto* lacking = std::get_if<hint::FillNotes>(&next);
        if (const auto* step = std::get_if<hint::Step>(&next)) {
            board = step->solution->solvedSudoku();
        } else if (lacking != nullptr && !std::exchange(hasNotes, true)) {
            for (const int cell : lacking->cells)
                board.AutoCandidate(cell);
        } else {
            return Fail("the hints get stuck or go wrong");
        }
    }
    return {};
}

Result<> CheckPlace(StageId id, const SudokuStage& stage, const Grade& grade) {
    if (id == FIRST_LESSON)
        return CheckFirstLesson(stage);
    if (id == SECOND_LESSON)
        return CheckSecondLesson(stage);
    if (id.mode < 1 || id.mode > std::ssize(MODE_TECHNIQUES))
        return Fail("there is no such mode");
    const auto [easiest, hardest] = MODE_TECHNIQUES[id.mode - 1];
    if (grade.hardest < easiest || grade.hardest > hardest)
        return Fail("its hardest step, {}, does not suit the mode", grade.hardestName);
    return {};
}

class SudokuMaker final : public StageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::SUDOKU,
                      .folder = "Sudoku",
                      .modes = MODE_TECHNIQUES.size(),
                      .stagesPerMode = 50,
                      .lessons = {FIRST_LESSON, SECOND_LESSON},
                      .kinds = {GameText::SUDOKU_S_FULL_HOUSE()},
                      .draftsPerStage = 1};
        for (const Band& band : Bands()) {
            plan.bands.push_back(band.first);
            plan.kinds.insert(plan.kinds.end(), band.hardestNames.begin(), band.hardestNames.end());
        }
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Band& band = Bands().at(slot.band);
        const std::string& wanted = band.hardestNames[slot.id.stage % band.hardestNames.size()];
        const auto givens = std::lround(std::lerp(band.firstGivens, band.lastGivens, slot.inBand));

        const std::string answer = FillRandomGrid(random);
        const SudokuStage stage{Dig(answer, static_cast<int>(givens), random), answer};
        if (Grade::Of(stage.code).hardestName != wanted)
            return Fail("its hardest step is not {}", wanted);
        return stage.ToText();
    }

    Result<std::string> Lesson(StageId id, Random& random) const override {
        return (id == FIRST_LESSON ? DraftFirstLesson(random) : DraftSecondLesson(random)).ToText();
    }

    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        const Result<SudokuStage> stage = SudokuStage::Parse(text);
        if (!stage)
            return stage.failure();
        if (CountSolutions(stage->code) != 1)
            return Fail("it has more than one solution");
        if (const Result<> followed = FollowHints(*stage); !followed)
            return followed.failure();
        const Grade grade = Grade::Of(stage->code);
        if (const Result<> placed = CheckPlace(id, *stage, grade); !placed)
            return placed.failure();

        StageFacts facts;
        facts.difficulty = grade.difficulty();
        facts.fingerprint =
            GridFingerprint({PLACE, PLACE}, [&](int cell, Symmetry) { return std::string(1, stage->code[cell]); });
        for (const SolutionPtr& step : grade.steps)
            facts.kinds.insert(step->solutionName());
        return facts;
    }

    // The board that the step solver reaches, a blank, and the number of its hardest technique (0 for none).
    Result<std::string> Solve(const std::string& line) const override {
        std::string code(Trim(line));
        std::ranges::replace(code, EMPTY_IN_SOLVE, Sudoku::EMPTY_MARK);
        if (!Sudoku::IsValidCode(code))
            return Fail("expected {} digits, with {} for an empty cell", CELL_COUNT, EMPTY_IN_SOLVE);

        const Grade grade = Grade::Of(code);
        std::string digits;
        for (const SudokuNode& node : grade.reached.nodes())
            digits += std::to_string(node.num);
        return fmt::format("{} {}", digits, ToInt(grade.hardest));
    }
};

const bool REGISTERED = RegisterMaker<SudokuMaker>();

} // namespace
} // namespace mirvel::sudoku
