/*
 * Wins a maze stage by swiping in each direction of the stored answer, or by tapping for at most
 * as many hints as the answer has moves. After every swipe or hint it waits for the figure to
 * stop.
 */
#include "framework/windows/WindowManager.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/view/MazeDashWindow.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace mazedash;

constexpr float SWIPE_LENGTH = 60;

class MazeDashPilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        for (const MazeDashDirection direction : MazeDashModel::inst().levelData.staAnswer) {
            // Turns a swipe to the right by the direction's angle, so zero degrees leaves it at
            // (60, 0).
            Swipe(player, Rotate({SWIPE_LENGTH, 0}, DegreesOf(direction)));
            AwaitRest(player);
        }
    }

    void WinByHints(Player& player, const StageRef&) override {
        TapHintsUntilWon(player, WindowId::MAZE_DASH, MazeDashModel::inst().levelData.staAnswer.size(), AwaitRest);
    }

private:
    static void AwaitRest(Player& player) {
        const auto* window = dynamic_cast<MazeDashWindow*>(WindowManager::GetWindow(WindowId::MAZE_DASH));
        if (!window)
            throw DriveError("the maze is not open");
        // A win ends the wait before the window is asked. Otherwise both the movement and the
        // model's remaining tip steps must be done, or the next input would come too early.
        player.WaitUntil(
            [&] { return HasWon(player) || (window->AllMoveComplete() && MazeDashModel::inst().tipStepCount == 0); },
            "the dash to end");
    }
};

const bool registered = RegisterPilot<MazeDashPilot>({GameName::MAZE_DASH});

} // namespace
} // namespace mirvel::drive
