/*
 * Wins a stage by swiping along the slides derived from the level's path, waiting after each until
 * the window is no longer busy.
 */
#include "games/escape_moonie/view/moonie/MooniePlayWindow.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace moonie;

constexpr float SWIPE_UNITS = 30;

class MooniePilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        for (const MoveDirection direction : Slides()) {
            // A step of (1, 0) becomes a travel of (30, 0), which from the board's middle ends at
            // (350, 540).
            Swipe(player, Vec2(StepOf(direction)) * SWIPE_UNITS);
            AwaitRest(player);
        }
    }

    void WinByHints(Player& player, const StageRef&) override {
        // One hint per slide at most, each followed by the same wait as a swipe.
        TapHintsUntilWon(player, WindowId::MOONIE, Slides().size(), AwaitRest);
    }

private:
    static std::vector<MoveDirection> Slides() { return SlidesOf(MoonieModel::inst().levelData.pathInfo); }

    static void AwaitRest(Player& player) {
        const auto& window = *player.Get("MOONIE").parent()->As<MooniePlayWindow>();
        player.WaitUntil([&] { return !window.isBusy() || HasWon(player); }, "the figure to rest");
    }
};

const bool registered = RegisterPilot<MooniePilot>({GameName::MOONIE});

} // namespace
} // namespace mirvel::drive
