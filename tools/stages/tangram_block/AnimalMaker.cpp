#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/tangram_block/Animals.h"
#include "tools/stages/tangram_block/PolygonMaker.h"

namespace mirvel::stages {
namespace {

using tangram::TangramLevelData;

constexpr int MODES = 3;
constexpr int STAGES_PER_MODE = 20;
// Each band has one piece more than the one before.
constexpr int STAGES_PER_BAND = 10;
constexpr int FIRST_PIECES = 5;
// More than a search's effort can add, so that bands never overlap and no animal is ranked out.
constexpr double DIFFICULTY_PER_PIECE = 20;

// Goes round the animals, cutting each anew and into more pieces whenever it comes up again.
class AnimalMaker : public PolygonMaker {
public:
    AnimalMaker() : PolygonMaker(GameName::TANGRAM_SHAPES) {}

    GamePlan Plan() const override {
        GamePlan plan = BasePlan();
        plan.modes = MODES;
        plan.stagesPerMode = STAGES_PER_MODE;
        plan.draftsPerStage = 1;
        plan.StartBandsEvery(STAGES_PER_BAND);
        for (const Animal& animal : Animals())
            plan.kinds.push_back(animal.name);
        return plan;
    }

protected:
    Result<TangramLevelData> DraftLevel(const Slot& slot, Random& random) const override {
        const int index = (slot.id.mode - 1) * STAGES_PER_MODE + slot.id.stage - 1;
        const Animal& animal = Animals()[index % Animals().size()];
        const int pieces = FIRST_PIECES + slot.band;
        const IVec2 largest = LargestPiece(animal.grid, pieces);
        return HardestCut(animal.region, {animal.grid, pieces, largest, pieces}, 1 + slot.band * slot.band, random);
    }

    StageFacts Rate(const TangramLevelData& level) const override {
        StageFacts facts{.difficulty = DIFFICULTY_PER_PIECE * level.pieceCount() + SearchEffort(level)};
        if (const auto animal = std::ranges::find(Animals(), OpenRegion(level), &Animal::region);
            animal != Animals().end())
            facts.kinds.insert(animal->name);
        return facts;
    }
};

const bool REGISTERED = RegisterMaker<AnimalMaker>();

} // namespace
} // namespace mirvel::stages
