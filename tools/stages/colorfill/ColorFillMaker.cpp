// The snake game's stages: one path around scattered holes, cut into snakes, with marks that they obey.

#include "games/colorfill/model/stage/LevelFormat.h"
#include "tools/stages/colorfill/MarkPlacer.h"
#include "tools/stages/colorfill/PathStageMaker.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/HamiltonPath.h"

namespace mirvel::stages {
namespace {

using colorfill::ColorType;
using colorfill::LevelData;

constexpr int SHORTEST_SNAKE = 3;

// One band of stages: it begins at `first` and lasts until the next recipe's `first`. The cells
// that the holes leave free must suffice for `snakes` pieces of SHORTEST_SNAKE cells or more; a 4
// by 4 board with 3 holes leaves 13 for two snakes.
struct Recipe {
    StageId first;
    Grid grid;
    int snakes;
    int mostHoles; // At least half as many.
    int rivals;    // The hardest of so many boards is kept.
    MarkCounts marks;
};

// Each mark is met alone on a small board before it is combined with the others.
const std::vector<Recipe> RECIPES{
    {{1, 1}, {4, 4}, 2, 3, 1},
    {{1, 6}, {4, 5}, 3, 3, 1},
    {{1, 13}, {5, 5}, 3, 4, 1, {.limits = 1}},
    {{1, 22}, {5, 5}, 4, 2, 2, {.plainArrows = 2}},
    {{1, 32}, {5, 6}, 4, 4, 2, {.limits = 1, .plainArrows = 2}},
    {{2, 1}, {5, 6}, 4, 2, 3, {.bentArrows = 2}},
    {{2, 11}, {6, 6}, 5, 5, 2, {.keys = 1, .locks = 1}},
    {{2, 26}, {6, 6}, 5, 2, 3, {.limits = 1, .bentArrows = 1, .keys = 1, .locks = 2}},
    {{3, 1}, {6, 7}, 6, 4, 3, {.limits = 2, .plainArrows = 1, .bentArrows = 2}},
    {{3, 21}, {7, 7}, 6, 6, 3, {.limits = 1, .plainArrows = 2, .bentArrows = 1, .keys = 2, .locks = 2}},
    {{4, 1}, {7, 8}, 7, 8, 2, {.limits = 3, .plainArrows = 2, .bentArrows = 2}},
    {{4, 21}, {7, 8}, 8, 4, 2, {.limits = 2, .plainArrows = 2, .bentArrows = 2, .keys = 2, .locks = 2}},
    {{5, 1}, {8, 8}, 9, 7, 1, {.limits = 3, .plainArrows = 2, .bentArrows = 3, .keys = 1, .locks = 2}},
    {{5, 21}, {8, 9}, 10, 8, 1, {.limits = 4, .plainArrows = 3, .bentArrows = 3, .keys = 2, .locks = 3}},
};

// NONE marks the absence of a colour, so no snake may get it. Plan uses the same list for the
// kinds it names.
std::vector<ColorType> SnakeColours() {
    std::vector<ColorType> colours = EnumValues<ColorType>();
    std::erase(colours, ColorType::NONE);
    return colours;
}

Result<LevelData> DraftLevel(const Recipe& recipe, Random& random) {
    const auto path = PathAroundHoles(recipe.grid, random.Range(recipe.mostHoles / 2, recipe.mostHoles + 1), random);
    // A board that cannot be made is an ordinary result here and goes back as a failure, as it
    // does when the marks find no room.
    if (!path)
        return path.failure();
    std::vector<ColorType> colours = SnakeColours();
    random.Shuffle(colours);

    std::vector<ColoredPath> snakes;
    for (std::vector<int>& cells : CutPath(*path, recipe.snakes, SHORTEST_SNAKE, random)) {
        // The pieces come from one path and would all run in its direction; turning about half of
        // them around mixes the directions.
        if (random.Chance(0.5f))
            std::ranges::reverse(cells);
        // The size before the push picks the next unused colour of the shuffled list, so no two
        // snakes share one. There must be at least as many colours as snakes, and the last recipe
        // asks for ten.
        snakes.push_back({colours[snakes.size()], cells});
    }
    // The level is built from its answer, and the marks are then fitted to these same snakes, so
    // the order cannot be turned around.
    LevelData level = LevelSolvedBy(recipe.grid, snakes);
    if (!MarkPlacer(level, snakes, random).Place(recipe.marks))
        return Fail("no room for the marks");
    return level;
}

// The hand's transitions in ColorFillPlayFrame.xml trace exactly these paths.
LevelData GuidedLevel(int stage) {
    using enum ColorType;
    // Stage 1 gets the first board and any other number the second; the plan names just stages 1
    // and 2 as lessons.
    if (stage == 1) {
        LevelData level = LevelSolvedBy({3, 3}, {{GREEN, {0, 1, 2, 5, 4, 3, 6, 7, 8}}});
        level.lstGuide = {{{GREEN, "tzhiying1"}}};
        return level;
    }
    // Cells are numbered row by row. On this board, 4 wide, red takes 0, 4 and 8 along one side
    // and then turns to 9. The three paths together cover all 12 cells.
    LevelData level = LevelSolvedBy({4, 3}, {{RED, {0, 4, 8, 9}}, {BLUE, {1, 5, 6, 2}}, {YELLOW, {3, 7, 11, 10}}});
    level.lstGuide = {{{RED, "tzhiying2"}, {BLUE, "tzhiying3"}, {YELLOW, "tzhiying4"}}};
    return level;
}

class ColorFillMaker : public PathStageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{.game = GameName::COLOR_FILL,
                      .folder = "ColorFill",
                      .lessons = {{1, 1}, {1, 2}},
                      .kinds = {"hole", "key", "lock", "limit"},
                      .draftsPerStage = 3};
        // Colours and arrows are taken from their enums, so a new member joins the kinds without a
        // change here.
        for (const ColorType colour : SnakeColours())
            plan.kinds.emplace_back(EnumName(colour));
        for (const auto arrow : EnumValues<colorfill::ArrowType>())
            plan.kinds.emplace_back(EnumName(arrow));
        plan.StartBandsAt(RECIPES);
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        // The bands were started from RECIPES in Plan, so a slot's band is an index into that same
        // list, and reordering it moves the stages.
        const Recipe& recipe = RECIPES[slot.band];
        return HardestOf(recipe.rivals, [&] { return DraftLevel(recipe, random); });
    }

    Result<std::string> Lesson(StageId id, Random&) const override { return ToJson(GuidedLevel(id.stage)); }

protected:
    // Accepts a level when two separate plays win it: the stored answer, and nothing but hints. A
    // guided level must also name every colour of the tip order in its guide.
    Result<> Replay(const LevelData& level) const override {
        colorfill::ColorFillModel model;
        model.SetLevelData(level);
        colorfill::ColorFillTool rules(model);
        for (const ColorType colour : model.lstTipOrder) {
            using Step = colorfill::ColorFillGuideStruct;
            // CheckGuide stands first so that lstGuide is dereferenced for guided levels only;
            // drafted levels set none here.
            if (rules.CheckGuide() && std::ranges::count(*level.lstGuide, colour, &Step::guideColor) == 0)
                return Fail("the guide never lets the player draw {}", colour);
        }
        if (Result<> won = ReplayAnswer(rules); !won)
            return won;

        // A colour that has to wait for a key takes a second hint.
        rules.Reset();
        // Two rounds of clicks are the limit: a level with 10 colours gets 20 hints.
        for (size_t hint = 0; hint < 2 * model.lstTipOrder.size(); ++hint)
            rules.OnClickHint();
        if (!model.IsCompleteLevel())
            return Fail("hints do not win");
        return {};
    }
};

// Registers the maker during static initialisation; nothing else in here refers to the class.
const bool REGISTERED = RegisterMaker<ColorFillMaker>();

} // namespace
} // namespace mirvel::stages
