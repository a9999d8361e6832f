/*
 * Wins a sliding-block stage by dragging blocks to the cells that a solver or the on-screen ghost
 * names, then leading the escaper out. Both ways turn a move into a block index and the first cell
 * it should cover, and DragTo makes the gesture. The model is read through a reference, so each
 * target is worked out from where the earlier drags left the blocks.
 */
#include "games/escape_moonie/model/escape/EscapeSolver.h"
#include "games/escape_moonie/view/escape/UIEscapeGuider.h"
#include "games/escape_moonie/view/escape/UIEscaper.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace escape;
using UI::Escape::UIEscapeGuider;
using UI::Escape::UIEscaper;

constexpr const char* GHOST = "ESCAPE/room/ghost";
constexpr float STRIDE = 60;

// No answer is stored, so the pilot finds one as a hint would.
class EscapePilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        EscapeSolver solver(_model.GetMapInfo(), _model.map);
        solver.TrySolve();
        solver.Finish();
        for (const SolveStep& step : solver.GetSolveStep())
            DragTo(player, step.escaperIndex, _model.ShiftedCells(step.escaperIndex, step.SignedCells()).front());
        LeadOut(player);
    }

    void WinByHints(Player& player, const StageRef& stage) override {
        // The first easy stage shows its ghost unasked, so the hint button is left alone there.
        if (const bool guidesItself = stage.mode == GameMode::EASY && stage.stage == 1; !guidesItself)
            player.Tap("ESCAPE/comAdTips");
        player.WaitUntil([] { return FindElement(GHOST) != nullptr; }, "the hint");
        // The ghost is fetched anew for each step, because every drag can move it on to another
        // block or end the hint. The solver's own limit bounds the loop.
        for (int steps = 0; steps < EscapeSolver::MAX_TRY_CNT && FindElement(GHOST); ++steps) {
            const auto& ghost = player.Get<UIEscapeGuider>(GHOST);
            DragTo(player, ghost.comEscaper->escaper().index, ghost.GetFirstBlockIndex());
        }
        if (!HasWon(player))
            LeadOut(player);
    }

private:
    void LeadOut(Player& player) const {
        // One cell towards the exit is enough of a target: plus one on a forward side, minus one
        // otherwise.
        const int oneCell = EscapeTool::IsForward(_model.map.ExitSide()) ? 1 : -1;
        DragTo(player, _model.escaperIndex, _model.ShiftedCells(_model.escaperIndex, oneCell).front());
    }

    static void DragTo(Player& player, int index, int firstCell) {
        const auto& block = player.Get(fmt::format("ESCAPE/room/block{}", index));
        AwaitReach(player, block);
        const Vec2 grip = CenterOf(block);
        // Only the difference between the two positions is added to the grip, so it does not
        // matter where the block is held. A block at (100, 200) bound for (220, 200) moves the
        // finger by (120, 0).
        player.Drag({grip, grip + UIEscaper::PositionOf(firstCell) - block.position()}, STRIDE);
    }

    const EscapeModel& _model = EscapeModel::inst();
};

const bool registered = RegisterPilot<EscapePilot>({GameName::ESCAPE});

} // namespace
} // namespace mirvel::drive
