#include "games/tangram_block/model/block/BlockModelProxy.h"
#include "games/tangram_block/model/tangram/TangramModel.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

// Both games hold a piece this far above the finger.
constexpr float LIFT = 60;
constexpr float STRIDE = 120;
// Long enough for a tutorial to turn to its next step.
constexpr float SETTLE_SECONDS = 0.12f;

// Plays a game whose pieces go from a tray to their places, in the order that the tutorials ask for.
class TrayPilot : public Pilot {
public:
    explicit TrayPilot(WindowId window) : _window(window) {}

    void WinByAnswer(Player& player, const StageRef&) override {
        for (int index = 0; index < PieceCount(); ++index) {
            player.Wait(SETTLE_SECONDS);
            const Vec2 slot = player.Locate(fmt::format("{}/frmNotPlacedPos/{}", _window, index));
            player.Drag({slot, FingerFor(player, index)}, STRIDE);
        }
    }

    void WinByHints(Player& player, const StageRef&) override { TapHintsUntilWon(player, _window, PieceCount()); }

protected:
    virtual int PieceCount() const = 0;
    // Where to let go, for the piece to land at its place in the solution.
    virtual Vec2 FingerFor(const Player& player, int index) const = 0;

private:
    WindowId _window;
};

class TangramPilot : public TrayPilot {
public:
    TangramPilot() : TrayPilot(WindowId::TANGRAM) {}

protected:
    int PieceCount() const override { return level().pieceCount(); }

    Vec2 FingerFor(const Player& player, int index) const override {
        const Rect board = player.Get("TANGRAM/frmCanPlaceBg").RootBounds();
        const Polygon::Box box = level().SolvedPiece(index).Bounds();
        const Vec2 center = (box.min + box.max) / 2.0;
        return board.origin() + center * board.size() / Vec2(level().columnCount, level().lineCount) + Vec2(0, LIFT);
    }

private:
    static const tangram::TangramLevelData& level() { return tangram::TangramModel::inst().levelData.value(); }
};

class BlockPilot : public TrayPilot {
public:
    BlockPilot() : TrayPilot(WindowId::BLOCK_RECT) {}

protected:
    int PieceCount() const override { return level().shapeCount(); }

    Vec2 FingerFor(const Player& player, int index) const override {
        const Rect board = player.Get("BLOCK_RECT/gpMapArea").RootBounds();
        const block::BlockShapeData& shape = level().lstShape[index];
        const Vec2 corner = block::BlockModelProxy::inst().GetColumnAndLine(shape.tipPos);
        const Vec2 foot = corner + Vec2(shape.width / 2.0f, shape.height);
        return board.origin() + foot * board.size() / Vec2(level().mapWidth, level().mapHeight) + Vec2(0, LIFT);
    }

private:
    static const block::BlockLevelData& level() { return block::BlockModel::inst().levelData; }
};

const bool registered =
    RegisterPilot<TangramPilot>({GameName::TANGRAM, GameName::TANGRAM_SHAPES, GameName::TANGRAM_CLASSIC}) &&
    RegisterPilot<BlockPilot>({GameName::BLOCK});

} // namespace
} // namespace mirvel::drive
