// The folding game's stages: pack unfolded colours into a board, and keep those that tempt into most wrong folds.

#include "games/grid_puzzles/model/folding/FoldSearch.h"
#include "tools/stages/folding/FoldInspection.h"
#include "tools/stages/folding/FoldLayout.h"
#include "tools/stages/frame/MakerRegistry.h"

namespace mirvel::stages {
namespace {

using namespace grid_puzzles;

struct Band {
    StageId first;
    FoldRecipe recipe;
    int layouts; // A draft is the hardest of so many.
};

// clang-format off
const std::vector<Band> BANDS{
    // The first stage; the room, colours, irregular seeds and whether they scatter; the layouts.
    {{1, 1},  {{4, 4},   2, 0},       1},
    {{1, 9},  {{4, 6},   2, 0},       3},
    {{1, 17}, {{6, 6},   3, 1},       4},
    {{1, 29}, {{6, 7},   3, 1},       12},
    {{2, 1},  {{6, 8},   4, 1},       12},
    {{2, 21}, {{7, 8},   4, 1},       24},
    {{3, 1},  {{8, 8},   5, 2},       60},
    {{3, 21}, {{8, 9},   5, 1, true}, 50},
    {{4, 1},  {{8, 10},  6, 2, true}, 70},
    {{4, 21}, {{9, 10},  6, 1, true}, 130},
    {{5, 1},  {{10, 10}, 7, 2, true}, 260},
    {{5, 21}, {{10, 12}, 7, 2, true}, 260},
};
// clang-format on

const std::vector<std::vector<std::string>> LESSONS{
    {"aaaa", "Aaaa"},         // A fold doubles all of a colour.
    {"bbbB", "aa..", "Aa.."}, // Each colour folds by itself.
    {"AAaa", "Abba", ".Bb."}, // A fold mirrors, and may pass over another colour.
};

class FoldingBlocksMaker : public StageMaker {
public:
    GamePlan Plan() const override {
        GamePlan plan{
            .game = GameName::FOLDING_BLOCKS, .folder = "FoldingBlocks", .kinds = FoldKinds(), .draftsPerStage = 3};
        for (int stage = 1; stage <= std::ssize(LESSONS); ++stage)
            plan.lessons.push_back({1, stage});
        plan.StartBandsAt(BANDS);
        return plan;
    }

    Result<std::string> Lesson(StageId id, Random&) const override {
        FoldingBlocksLevelData level = SketchLevel(LESSONS[id.stage - 1]);
        const auto answer = FindAnswer(level);
        if (!answer)
            return answer.failure();
        for (const auto [color, direction] : *answer)
            level.lstGuideData.push_back({color, direction});
        return level.ToJson();
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const Band& band = BANDS[slot.band];
        Result<std::string> hardest = Fail("no sound layout");
        double difficulty = 0;
        for (int tries = 0; tries < band.layouts; ++tries) {
            const Result<FoldingBlocksLevelData> level = LayOutFolds(band.recipe, random);
            const Result<StageFacts> facts = level ? InspectFolds(*level) : level.failure();
            if (facts && facts->difficulty > difficulty) {
                difficulty = facts->difficulty;
                hardest = level->ToJson();
            }
        }
        return hardest;
    }

    Result<StageFacts> Inspect(StageId, const std::string& text) const override {
        const Result<FoldingBlocksLevelData> level = FoldingBlocksLevelData::Parse(text);
        return level ? InspectFolds(*level) : level.failure();
    }
};

const bool REGISTERED = RegisterMaker<FoldingBlocksMaker>();

} // namespace
} // namespace mirvel::stages
