/*
 * Wins a line-connecting stage with one drag per colour through the cells of its answer, or with
 * at most one hint per colour. Both ways first wait for the play area to take touches.
 */
#include "games/line_connect/model/flow/FlowBoard.h"
#include "games/line_connect/model/flow/FlowModel.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace line_connect;

class FlowPilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        WaitForBoard(player);
        for (int color = 0; color < _board.colorCount(); ++color) {
            std::vector<Vec2> points;
            // The whole path is located before the finger goes down, so an answer of three cells
            // becomes one drag through three points.
            for (const int cell : _board.answer(color))
                points.push_back(player.Locate(fmt::format("{}/grid{}", _window, cell)));
            player.Drag(points);
        }
    }

    void WinByHints(Player& player, const StageRef&) override {
        WaitForBoard(player);
        TapHintsUntilWon(player, _window, _board.colorCount());
    }

private:
    void WaitForBoard(Player& player) const {
        player.WaitUntil([&] { return player.Get(fmt::format("{}/frmPlay", _window)).touchable(); }, "the board");
    }

    FlowBoard _board{FlowModel::inst().levelData};
    // Initialized from the board, so it must stay declared after it.
    WindowId _window = _board.isHexes() ? WindowId::FLOW_HEXES : WindowId::FLOW_RECT;
};

const bool registered = RegisterPilot<FlowPilot>({GameName::FLOW, GameName::FLOW_EXTEND});

} // namespace
} // namespace mirvel::drive
