#include "games/escape_moonie/view/moonie/MooniePlayWindow.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace moonie;

constexpr Vec2 SWIPE_START{320, 540};
constexpr float SWIPE_UNITS = 30;

class MooniePilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        for (const MoveDirection direction : Slides()) {
            player.Drag({SWIPE_START, SWIPE_START + Vec2(StepOf(direction)) * SWIPE_UNITS});
            AwaitRest(player);
        }
    }

    void WinByHints(Player& player, const StageRef&) override {
        for (size_t left = Slides().size(); left > 0 && !HasWon(player); --left) {
            player.Tap("MOONIE/comAdTips");
            AwaitRest(player);
        }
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
