/*
 * Wins two kinds of one-stroke stage. For point-and-line stages it slides through the stored
 * points or chases the pulsing ones; for curves it samples each link of the answer into one long
 * drag, or taps for hints. Both answer ways keep the finger down between points, since lifting it
 * ends the stroke's touch. The hint way for points reads the screen and the model afresh on every
 * pass, because each move changes which point pulses.
 */
#include "games/one_stroke/line/UIOneLinePoint.h"
#include "games/one_stroke/model/curve/OneLineCurveDefine.h"
#include "games/one_stroke/model/curve/OneLineCurveModel.h"
#include "games/one_stroke/model/line/OneLineModel.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

using namespace one_stroke;
using UI::OneLine::UIOneLinePoint;

constexpr float FINGER_STRIDE = 60;

class OneLinePilot : public Pilot {
public:
    // One drag, but for a new touch on the far side of each jump.
    void WinByAnswer(Player& player, const StageRef&) override {
        OneLineModel& model = OneLineModel::inst();
        // A copy, so nothing the drag does to the model can disturb the walk.
        const std::vector<int> answer = model.pathData().lstResultPath;
        player.Press(Center(player, answer.front()));
        for (const int point : answer | std::views::drop(1)) {
            player.SlideTo(Center(player, point), FINGER_STRIDE);
            if (model.pathData().IsTransfer(point)) {
                player.Release();
                // Read after the release, because the stroke goes on from the point the model now
                // holds, not from the one just touched.
                player.Press(Center(player, model.stroke().beginPtIndex()));
            }
        }
        player.Release();
    }

    // Knows nothing of the answer: goes to whichever point pulses, and asks for a hint when none does.
    void WinByHints(Player& player, const StageRef& stage) override {
        // Taps for hints count as moves too, since continue still runs the increment. Passes 0 to
        // 200 may act, and the next one throws.
        for (size_t moves = 0; !HasWon(player); ++moves) {
            if (moves > MAX_MOVES)
                throw DriveError("the hints of stage {} lead nowhere", stage.stage);
            const UIOneLinePoint* point = Pulsing(player);
            if (!point) {
                player.Tap("OL_PLAY/comAdTips");
                continue;
            }
            // Must be read before the press, which may itself begin the stroke. A first move needs
            // two points, so the one that pulses after the press is slid to; later moves need just
            // the one touch.
            const bool isStart = OneLineModel::inst().stroke().beginPtIndex() == NO_POINT;
            player.Press(Center(player, point->ptIndex));
            if (const UIOneLinePoint* second = isStart ? Pulsing(player) : nullptr)
                player.SlideTo(Center(player, second->ptIndex), FINGER_STRIDE);
            player.Release();
        }
    }

private:
    static constexpr size_t MAX_MOVES = 200;

    static Vec2 Center(const Player& player, int point) {
        return player.Get(fmt::format("OL_PLAY/point{}", point)).RootBounds().center();
    }

    static const UIOneLinePoint* Pulsing(const Player& player) {
        for (Element* child : player.Get<Component>("OL_PLAY/frmPlayArea").children()) {
            const auto* point = child->As<UIOneLinePoint>();
            // Children that are not points, or have no such part, are passed over.
            if (const Element* pulse = point ? point->GetChild("nextTip") : nullptr; pulse && pulse->IsShown())
                return point;
        }
        return nullptr;
    }
};

class CurvePilot : public Pilot {
public:
    void WinByAnswer(Player& player, const StageRef&) override {
        const OneLineCurveModel& model = OneLineCurveModel::inst();
        const Vec2 origin = player.Get("ONE_LINE_CURVE/grpPlayHolder").LocalToRoot({});
        std::vector<Vec2> trace;
        for (const OneLineCurveTipData& link : model.levelData.lstTip) {
            // Both ends are included, so a link gives eight points and three links give 24. From 0
            // to 1, step 3 lies at about 0.43; a link whose startT is the larger is traced
            // backwards.
            for (int step = 0; step <= STEPS_PER_LINK; ++step) {
                const double t = Lerp(link.startT(), link.endT(), static_cast<float>(step) / STEPS_PER_LINK);
                trace.push_back(origin + LevelToUi(model.GetPosition(link.curveIndex, t)));
            }
        }
        player.Drag(trace, FINGER_STRIDE);
    }

    void WinByHints(Player& player, const StageRef&) override {
        const int links = static_cast<int>(OneLineCurveModel::inst().levelData.lstTip.size());
        // Each tap is counted as ONCE_TIP_STEP links, rounded up: if that were 2, five links would
        // take three taps.
        for (int drawn = 0; drawn < links; drawn += OneLineCurveDefine::ONCE_TIP_STEP)
            player.Tap("ONE_LINE_CURVE/comAdTips");
    }

private:
    static constexpr int STEPS_PER_LINK = 7;
};

const bool lineRegistered = RegisterPilot<OneLinePilot>({GameName::ONE_LINE, GameName::ONE_LINE_EXTEND});
const bool curveRegistered = RegisterPilot<CurvePilot>({GameName::ONE_LINE_CURVE});

} // namespace
} // namespace mirvel::drive
