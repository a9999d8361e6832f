/*
 * Wins a folding stage by swiping blocks of a colour in a direction, taking the folds first from
 * the tutorial's guide and then from a search. Each fold is checked against the model's list of
 * operations, so a swipe that did nothing stops the run at once. The hint way taps at most once
 * per colour.
 */
#include "framework/screen/CameraManager.h"
#include "games/grid_puzzles/model/folding/FoldSearch.h"
#include "games/grid_puzzles/view/BlockBoard.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace grid_puzzles;

constexpr float SWIPE_PIXELS = 40;

class FoldingBlocksPilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        const FoldingBlocksGameModel& model = FoldingBlocksGameModel::inst();
        // The model is asked again after each fold. Fold throws when nothing was folded, so the
        // loop cannot repeat a dead step for ever.
        while (const FoldingBlocksGuideData* step = model.PendingGuideStep())
            Fold(player, {step->guideColor, step->guideDirection});
        if (!model.CheckGameComplete()) {
            const auto answer = FindAnswer(model.levelData);
            if (!answer)
                throw DriveError("{}", answer.error());
            for (const FoldingBlocksOperationModel& fold : *answer)
                Fold(player, fold);
        }
        player.WaitUntil([&] { return HasWon(player); }, "the last fold to land");
    }

    void WinByHints(Player& player, const StageRef&) override {
        TapHintsUntilWon(player, WindowId::FOLDING_BLOCKS_GAME, FoldingBlocksGameModel::inst().levelData.colorCount());
    }

private:
    static void Fold(Player& player, const FoldingBlocksOperationModel& fold) {
        const FoldingBlocksGameModel& model = FoldingBlocksGameModel::inst();
        const size_t foldsBefore = model.lstOperation.size();
        const Cells blocks = model.StartBlocksOf(fold.operationColor);
        // The swipe must begin on a block that can start this fold, so this takes the colour's
        // first start cell in the level that is also among those blocks.
        const Cell cell = *std::ranges::find_if(model.levelData.lstStartGrids[fold.operationColor],
                                                [&](Cell start) { return std::ranges::count(blocks, start) > 0; });
        const Vec2 from =
            CameraManager::inst->mainCamera->WorldToScreen(SceneObject::FindOfType<BlockBoard>()->PositionOf(cell));
        // The offset is added before the flip, so it follows the camera's axes. A step of (0, 1)
        // from (300, 200) gives (300, 240), and then both ends are flipped for the finger.
        player.Drag({Screen::FlipY(from), Screen::FlipY(from + Vec2(StepOf(fold.operationDirection)) * SWIPE_PIXELS)});
        if (model.lstOperation.size() == foldsBefore)
            throw DriveError("colour {} did not fold {}", fold.operationColor, fold.operationDirection);
    }
};

const bool registered = RegisterPilot<FoldingBlocksPilot>({GameName::FOLDING_BLOCKS});

} // namespace
} // namespace mirvel::drive
