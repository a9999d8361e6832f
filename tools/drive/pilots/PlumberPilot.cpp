#include "games/plumber/model/PlumberTool.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace plumber;

// Three taps reach every position of a cell.
constexpr int MAX_TAPS_PER_CELL = 3;

class PlumberPilot : public Pilot {
public:
    // Follows the water, which is also the order that the tutorial's hand asks for.
    void WinByAnswer(Player& player, const StageRef&) override {
        for (const PlumberAnswerPath& path : PlumberModel::inst().answerPathList) {
            for (const PlumberAnswerNodeData& node : path.nodes)
                TurnIntoPlace(player, node);
        }
    }

    void WinByHints(Player& player, const StageRef&) override {
        TapHintsUntilWon(player, WindowId::PLUMBER_MAIN, PlumberModel::inst().answerPathList.size());
    }

private:
    static void TurnIntoPlace(Player& player, const PlumberAnswerNodeData& node) {
        for (int taps = 0; taps < MAX_TAPS_PER_CELL && PlumberTool::inst().IsMisplaced(node) && !HasWon(player); ++taps)
            player.Tap(fmt::format("PLUMBER_MAIN/lstMap/{}", node.position));
    }
};

const bool registered = RegisterPilot<PlumberPilot>({GameName::PLUMBER});

} // namespace
} // namespace mirvel::drive
