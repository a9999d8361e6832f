/*
 * Wins a path-drawing stage by dragging each colour along the chain of cells that the model keeps
 * as its tip, or by tapping for hints. One template serves two games: the model type supplies the
 * data through a shared base, and the window id prefixes the element paths. The pilot reads the
 * live model between touches, so each step of a drag waits for the board to catch up with the
 * finger.
 */
#include "games/colorfill/model/ColorFillModel.h"
#include "games/colorfill/model/FillOneLineModel.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace colorfill;

// Plays both games of the family; they differ only in their model and their window.
template <class Model, WindowId WINDOW>
class PathPilot : public Pilot {
public:
    // The order of the hints has keys before locks. A guide asks for an order of its own.
    void WinByAnswer(Player& player, const StageRef&) override {
        for (const ColorFillGuideStruct& step : ItemsOf(_model.levelData.lstGuide))
            Draw(player, step.guideColor);
        // Colours that the guide has already had drawn come up again here, and Draw passes over
        // them.
        for (const ColorType colour : _model.lstTipOrder)
            Draw(player, colour);
    }

    void WinByHints(Player& player, const StageRef&) override {
        // The cell count caps the taps. After each one the first colour's start cell must be
        // touchable again, unless the stage is won, as a tap made earlier could come while the
        // hint still plays.
        TapHintsUntilWon(player, WINDOW, _model.levelData.cellCount(), [this](Player& waiting) {
            waiting.WaitUntil([&] { return HasWon(waiting) || Player::Reach(Cell(waiting, StartCell())); }, "the hint");
        });
    }

private:
    static Element& Cell(Player& player, int index) { return player.Get(fmt::format("{}/ListGrid/{}", WINDOW, index)); }

    int StartCell() const { return _model.lstColorPoint[_model.lstTipOrder.front()].front()->idx; }

    void Draw(Player& player, ColorType colour) {
        if (_model.IsColorComplete(colour))
            return;
        const int head = _model.lstColorPoint[colour].back()->idx;
        AwaitReach(player, Cell(player, head));
        player.Press(CenterOf(Cell(player, head)));
        // Follows the tip's links from the pressed cell until they end. For a chain 4, 5, 9 the
        // finger goes down on 4 and slides to 5, then 9.
        for (const PointStruct* next = _model.lstGridPointTip[head].nextPoint; next; next = next->nextPoint) {
            player.SlideTo(CenterOf(Cell(player, next->idx)));
            // The next slide waits until the model has given this cell the colour, so a fast
            // finger cannot run ahead and skip a cell.
            player.WaitUntil([&] { return _model.lstGridPoint[next->idx].colorType == colour; },
                             fmt::format("{} to reach cell {}", colour, next->idx));
        }
        player.Release();
    }

    PathModel& _model = Model::inst();
};

const bool registered = RegisterPilot<PathPilot<ColorFillModel, WindowId::COLORFILL_MAIN>>({GameName::COLOR_FILL}) &&
                        RegisterPilot<PathPilot<FillOneLineModel, WindowId::FILL_ONE_LINE>>({GameName::FILL_ONE_LINE});

} // namespace
} // namespace mirvel::drive
