// The one-line game's stages: one path around scattered holes, kept when few other paths fill the board.

#include "games/colorfill/model/rules/FillOneLineTool.h"
#include "games/colorfill/model/stage/LevelFormat.h"
#include "tools/stages/colorfill/PathBoards.h"
#include "tools/stages/colorfill/PathStageMaker.h"
#include "tools/stages/colorfill/SearchEffort.h"
#include "tools/stages/frame/MakerRegistry.h"

namespace mirvel::stages {
namespace {

using colorfill::ColorType;
using colorfill::LevelData;

// One band of stages that share a board size. Both hole counts are inclusive, and mostSolutions
// caps the fillings that a board may have, the stored answer among them.
struct Recipe {
    StageId first;
    Grid grid;
    int fewestHoles;
    int mostHoles;
    int mostSolutions;
    int rivals; // The hardest of so many boards is kept.
};

// Draft picks its row by slot.band, so the rows must stay in stage order. The row at {2, 1} gives
// boards of 30 cells with 3 to 5 holes and at most 16 fillings, and keeps the hardest of three.
const std::vector<Recipe> RECIPES{
    {{1, 1}, {3, 4}, 0, 2, 40, 1},  {{1, 4}, {4, 4}, 1, 3, 30, 1},  {{1, 10}, {4, 5}, 2, 4, 24, 1},
    {{1, 22}, {5, 5}, 2, 4, 20, 2}, {{2, 1}, {5, 6}, 3, 5, 16, 3},  {{2, 21}, {6, 6}, 4, 6, 14, 4},
    {{3, 1}, {6, 7}, 5, 7, 12, 4},  {{3, 21}, {6, 8}, 6, 8, 10, 4}, {{4, 1}, {7, 7}, 6, 7, 10, 4},
    {{4, 16}, {7, 8}, 7, 9, 8, 4},  {{5, 1}, {7, 9}, 9, 11, 6, 3},
};

// random.Range leaves out its upper end, hence the + 1: a recipe of 2 to 4 holes draws 2, 3 or 4.
// A failure here only costs HardestOf one of its tries.
Result<LevelData> DraftLevel(const Recipe& recipe, Random& random) {
    const auto path = PathAroundHoles(recipe.grid, random.Range(recipe.fewestHoles, recipe.mostHoles + 1), random);
    if (!path)
        return path.failure();
    const LevelData level = LevelSolvedBy(recipe.grid, {{ColorType::BLACK, *path}});
    colorfill::ColorFillModel model;
    model.SetLevelData(level);
    // A count that runs out of moves is refused as well, so a kept level has been searched to the
    // end.
    if (!HasAtMostSolutions(colorfill::ColorFillTool(model), recipe.mostSolutions))
        return Fail("too many solutions");
    return level;
}

class FillOneLineMaker : public PathStageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::FILL_ONE_LINE,
                      .folder = "FillOneLine",
                      .lessons = {{1, 1}},
                      .kinds = {"hole"},
                      .draftsPerStage = 2};
        plan.StartBandsAt(RECIPES);
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Recipe& recipe = RECIPES[slot.band];
        return HardestOf(recipe.rivals, [&] { return DraftLevel(recipe, random); });
    }

    // Down, up and down again: the hand shows that the line turns.
    Result<std::string> Lesson(StageId, Random&) const override {
        // Cells are numbered row by row, so 0, 3, 6 is the left column and 2, 5, 8 the right one.
        return ToJson(LevelSolvedBy({3, 3}, {{ColorType::BLACK, {0, 3, 6, 7, 4, 1, 2, 5, 8}}}));
    }

protected:
    Result<> Replay(const LevelData& level) const override {
        colorfill::FillOneLineModel model;
        model.SetLevelData(level);
        colorfill::FillOneLineTool rules(model);
        // ReplayAnswer plays several colours as readily as one, so the single line has to be
        // checked here.
        if (model.lstTipOrder != std::vector{ColorType::BLACK})
            return Fail("the line is not one BLACK path");
        return ReplayAnswer(rules);
    }
};

const bool REGISTERED = RegisterMaker<FillOneLineMaker>();

} // namespace
} // namespace mirvel::stages
