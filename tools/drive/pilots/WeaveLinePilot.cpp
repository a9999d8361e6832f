/*
 * Wins weaving stages by dragging lines onto points, either straight from the level's list of tips
 * or along the arrow on the screen. Both ways make one drag per entry of lstTips, and guide levels
 * are played from the list in either case.
 */
#include "games/line_connect/model/weave/WeaveLineModel.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace line_connect;

class WeaveLinePilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        const auto locate = [&](int point) { return player.Locate(fmt::format("WEAVE_LINE/point{}", point)); };
        // The press lands halfway along the line: ends at (100, 200) and (300, 200) give (200,
        // 200).
        for (const WeaveMove& move : _model.levelData().lstTips)
            player.Drag({(locate(move.line[0]) + locate(move.line[1])) / 2.0f, locate(move.addPoint)});
    }

    // Drags along the arrow, and buys a hint whenever there is none.
    void WinByHints(Player& player, const StageRef& stage) override {
        if (_model.IsGuideLevel())
            return WinByAnswer(player, stage);
        const Element& arrow = player.Get("WEAVE_LINE/tipArrow");
        for (size_t moves = 0; moves < _model.levelData().lstTips.size(); ++moves) {
            if (!arrow.IsShown()) {
                player.Tap("WEAVE_LINE/comAdTips");
                player.WaitUntil([&] { return arrow.IsShown(); }, "the arrow");
            }
            const float middle = arrow.width() / 2;
            // From the bottom middle to the top middle of the arrow's own box, turned into root
            // positions.
            player.Drag({arrow.LocalToRoot({middle, arrow.height()}), arrow.LocalToRoot({middle, 0})});
        }
    }

private:
    const WeaveLineModel& _model = WeaveLineModel::inst();
};

const bool registered = RegisterPilot<WeaveLinePilot>({GameName::WEAVE_LINE});

} // namespace
} // namespace mirvel::drive
