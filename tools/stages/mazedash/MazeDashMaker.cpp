// The swipe maze's stages for mirvel-stages: what is shipped, and what makes a stage sound.
#include "games/mazedash/model/MazeDashDiagram.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"
#include "games/mazedash/model/MazeDashPlayTool.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/mazedash/MazeDifficulty.h"
#include "tools/stages/mazedash/MazeSearch.h"

namespace mirvel::mazedash {
namespace {

using stages::StageId;

constexpr int CHAPTER_STAGES = 8;
// The first chapter has no chapter before it to continue from, so its lower end is set here.
constexpr int EASIEST = 5;
// Not an item kind, so the enumeration does not supply it. Plan and KindsIn must share this one
// spelling.
constexpr const char* TWO_PLAYERS = "two players";

// The window scales a board by its columns alone, so the rows must fit with them.
constexpr int UNSCALED_COLUMNS = 5;
// At five columns or fewer a board may have up to 6 rows; wider boards may grow in the same
// proportion.
constexpr int UNSCALED_ROWS = 6;

// Stages of one recipe. Their difficulty runs from above that of the chapter before up to `hardest`.
struct Chapter {
    // Inclusive, and it must rise from chapter to chapter, because the next one starts at this
    // value plus 1.
    int hardest = 0;
    MazeRecipe recipe;
};

// A new kind of item is met alone, on a small board, before it is mixed with others.
constexpr Chapter CHAPTERS[] = {
    {8, {.cols = 4, .rows = 4}},
    {10, {.cols = 5, .rows = 4, .walls = 2}},
    {13, {.cols = 5, .rows = 5, .breakables = 2}},
    {16, {.cols = 5, .rows = 5, .walls = 1, .arrows = 2}},
    {20, {.cols = 5, .rows = 6, .teleports = 1}},
    {24, {.cols = 5, .rows = 6, .keys = 1, .locks = 2}},
    {28, {.cols = 6, .rows = 6, .walls = 2, .breakables = 2, .arrows = 2}},
    {33, {.cols = 5, .rows = 6, .players = 2}},
    {39, {.cols = 6, .rows = 6, .arrows = 2, .teleports = 1}},
    {46, {.cols = 6, .rows = 7, .breakables = 2, .keys = 2, .locks = 2}},
    {54, {.cols = 7, .rows = 7, .walls = 3, .breakables = 3}},
    {64, {.cols = 7, .rows = 7, .arrows = 3, .keys = 2, .locks = 2}},
    {76, {.cols = 6, .rows = 6, .walls = 2, .arrows = 2, .players = 2}},
    {90, {.cols = 7, .rows = 7, .walls = 2, .breakables = 2, .teleports = 1}},
    {106, {.cols = 7, .rows = 8, .arrows = 2, .teleports = 1, .keys = 1, .locks = 2}},
    {125, {.cols = 8, .rows = 8, .walls = 3, .breakables = 3, .arrows = 3}},
    {148, {.cols = 8, .rows = 8, .teleports = 2, .keys = 2, .locks = 2}},
    {175, {.cols = 7, .rows = 7, .breakables = 2, .teleports = 1, .players = 2}},
    {205, {.cols = 8, .rows = 9, .walls = 3, .breakables = 3, .keys = 3, .locks = 3}},
    {240, {.cols = 8, .rows = 9, .walls = 2, .breakables = 2, .arrows = 3, .teleports = 2}},
    {285, {.cols = 9, .rows = 9, .walls = 3, .arrows = 4, .teleports = 1, .keys = 2, .locks = 3}},
    {340, {.cols = 9, .rows = 9, .walls = 4, .breakables = 4, .teleports = 2}},
    {410, {.cols = 8, .rows = 8, .walls = 2, .arrows = 2, .keys = 2, .locks = 2, .players = 2}},
    {500, {.cols = 9, .rows = 10, .walls = 3, .breakables = 4, .arrows = 4, .keys = 3, .locks = 3}},
    {650, {.cols = 9, .rows = 10, .walls = 3, .breakables = 3, .arrows = 3, .teleports = 2, .keys = 2, .locks = 2}},
};

// Hands out the shared model with the built-in configuration put in place. SearchMaze reads that
// configuration from the model, so this has to run before it.
MazeDashModel& ConfiguredModel() {
    MazeDashModel& model = MazeDashModel::inst();
    model.configData = MazeDashConfigData::BuiltIn();
    return model;
}

// Dereferences the kind of each item, so the stage's items must all be known to the configuration.
// Inspect loads the stage into the model before it comes here.
Result<> CheckRelations(const MazeDashLevelData& stage, const MazeDashConfigData& config) {
    const auto isRelated = [&](int from, int to) {
        const std::vector<int>* related = stage.dicPosRelation.Find(from);
        return related && std::ranges::count(*related, to) > 0;
    };
    for (const auto& [cell, item] : stage.dicItemData) {
        const MazeDashItemData& kind = *stage.KindAt(cell, config);
        const std::optional<int> partner = stage.DestinationAt(cell, config);
        // The partner must lead back to the same cell. If cell 3 leads to 7 but 7 leads to 12, the
        // teleport in 3 is refused.
        if (kind.Is(MazeDashItemKind::TRANSFER) && (!partner || stage.DestinationAt(*partner, config) != cell))
            return Fail("the teleport in cell {} is not one of a pair", cell);
        // Each lock is compared with every item, so a lock must list all keys of the stage, not
        // just one. A stage without keys passes.
        for (const auto& [other, otherItem] : stage.dicItemData) {
            const bool isKey = stage.KindAt(other, config)->Is(MazeDashItemKind::KEY);
            if (kind.Is(MazeDashItemKind::LOCK) && isKey && !isRelated(cell, other))
                return Fail("the lock in cell {} ignores the key in cell {}", cell, other);
        }
    }
    return {};
}

Result<> CheckLayout(const MazeDashLevelData& stage, const MazeDashConfigData& config) {
    // Cross-multiplied to stay in whole numbers. With 9 columns, 10 rows pass since 50 is not
    // above 54, while 11 rows give 55 and fail. Narrow boards count as five columns wide.
    if (stage.rowCount * UNSCALED_COLUMNS > UNSCALED_ROWS * std::max(stage.colCount, UNSCALED_COLUMNS))
        return Fail("{} rows do not fit the screen with {} columns", stage.rowCount, stage.colCount);
    for (const auto& [start] : stage.lstPlayerData) {
        if (stage.dicItemData.Contains(start))
            return Fail("the start cell {} holds an item", start);
    }
    return CheckRelations(stage, config);
}

// Plays the model's stage as the window would, and leaves it at its start again.
Result<> ReplayAnswer(const MazeDashModel& model) {
    // The play tools take no model and act on the shared one, so `model` must be that instance;
    // its state changes during the replay although the reference is const.
    for (const MazeDashDirection direction : model.levelData.staAnswer) {
        // Tested before each swipe, so a win is accepted only on the last one.
        if (MazeDashModelTool::IsGameEnd())
            return Fail("the answer goes on after the win");
        MazeDashPlayTool::PlaySwipe(direction);
    }
    if (!MazeDashModelTool::IsGameEnd())
        return Fail("the answer leaves {} cells uncovered", model.needFillCount);
    // RateDifficulty needs the board at its start, and Inspect calls it after this. A failed
    // replay returns earlier and leaves the board as played, but then nothing is rated.
    MazeDashPlayTool::Restart();
    return {};
}

// A wall plays as a hole does, so the two count as the same.
std::string FingerprintOf(const MazeDashLevelData& stage, const MazeDashConfigData& config) {
    const stages::Grid grid{stage.colCount, stage.rowCount};
    // What depends on direction or position goes through the symmetry, so that a turned or
    // mirrored copy of a stage yields the same labels as the stage itself.
    return stages::GridFingerprint(grid, [&](int cell, stages::Symmetry symmetry) -> std::string {
        if (!stage.IsFillable(cell, config))
            return "#";
        if (std::ranges::count(stage.lstPlayerData, cell, &MazeDashLevelPlayerData::initIndex) > 0)
            return "start";
        // Arrows are told apart by heading and teleports by destination, so both are handled
        // before the plain item name, which would make all arrows look alike.
        if (const auto heading = stage.ArrowAt(cell, config))
            return fmt::format("arrow {}", symmetry.Apply(SideOf(*heading)));
        if (const auto destination = stage.DestinationAt(cell, config))
            return fmt::format("to {}", symmetry.Apply(grid, *destination));
        const MazeDashItemData* kind = stage.KindAt(cell, config);
        return kind ? kind->itemName : ".";
    });
}

std::set<std::string> KindsIn(const MazeDashLevelData& stage, const MazeDashConfigData& config) {
    std::set<std::string> kinds;
    for (const auto& [cell, item] : stage.dicItemData)
        kinds.insert(stage.KindAt(cell, config)->itemName);
    if (stage.lstPlayerData.size() > 1)
        kinds.insert(TWO_PLAYERS);
    return kinds;
}

// Drafts, lessons and restamped stages all pass through here, so the mode and level in the record
// match its id, as Inspect demands. Colours repeat in turn: with 4 of them, stage 6 gets index 1.
std::string PlacedAt(StageId id, MazeDashLevelData stage) {
    stage.mode = id.mode;
    stage.level = id.stage;
    stage.playerColorIndex = (id.stage - 1) % ConfiguredModel().configData.colorCount;
    return stage.ToJson();
}

class MazeDashMaker : public stages::StageMaker {
public:
    stages::GamePlan Plan() const override {
        // A draft already lies in its difficulty range when SearchMaze returns it, so one per
        // stage is enough.
        stages::GamePlan plan{.game = GameName::MAZE_DASH,
                              .folder = "MazeDash",
                              .lessons = {{1, 1}, {1, 2}},
                              .kinds = {TWO_PLAYERS},
                              .draftsPerStage = 1};
        plan.StartBandsEvery(CHAPTER_STAGES);
        for (const MazeDashItemKind kind : EnumValues<MazeDashItemKind>())
            plan.kinds.emplace_back(EnumName(kind));
        return plan;
    }

    // The configuration's guides show the hand for exactly these swipes.
    Result<std::string> Lesson(StageId id, Random&) const override {
        // In the second maze R covers the bottom row, U the rest of the right column and L the top
        // row, which leaves only the two # cells.
        return PlacedAt(
            id, id.stage == 1 ? StageFromDiagram({"1..."}, "R") : StageFromDiagram({"...", "##.", "1.."}, "RUL"));
    }

    Result<std::string> Draft(const stages::Slot& slot, Random& random) const override {
        ConfiguredModel();
        const Chapter& chapter = CHAPTERS[slot.band];
        // Ranges join without overlap: the first chapter runs from 5 to 8, the second from 9 to
        // 10, the last from 501 to 650.
        const int easiest = slot.band == 0 ? EASIEST : CHAPTERS[slot.band - 1].hardest + 1;
        const Result<MazeDashLevelData> stage = SearchMaze(chapter.recipe, {easiest, chapter.hardest}, random);
        if (!stage)
            return stage.failure();
        return PlacedAt(slot.id, *stage);
    }

    // Gives an existing stage a new place. The text must be a stage that parses, because the
    // result is used without a test.
    std::string Stamp(StageId id, const std::string& text) const override {
        return PlacedAt(id, *MazeDashLevelData::FromJson(text));
    }

    Result<stages::StageFacts> Inspect(StageId id, const std::string& text) const override {
        const Result<MazeDashLevelData> stage = MazeDashLevelData::FromJson(text);
        if (!stage)
            return stage.failure();
        if (stage->Key() != id.key())
            return Fail("the record calls itself {}", stage->Key());
        MazeDashModel& model = ConfiguredModel();
        // The order matters: the layout test relies on a loaded stage, the replay plays what was
        // loaded, and the rating below needs the restart that ends the replay. The first failure
        // skips the later steps.
        Result<> sound = model.Load(*stage);
        if (sound)
            sound = CheckLayout(*stage, model.configData);
        if (sound)
            sound = ReplayAnswer(model);
        if (!sound)
            return sound.failure();
        return stages::StageFacts{.difficulty = static_cast<double>(RateDifficulty()),
                                  .fingerprint = FingerprintOf(*stage, model.configData),
                                  .kinds = KindsIn(*stage, model.configData)};
    }
};

// Registers the maker while the program starts, before main asks the registry for it.
const bool REGISTERED = stages::RegisterMaker<MazeDashMaker>();

} // namespace
} // namespace mirvel::mazedash
