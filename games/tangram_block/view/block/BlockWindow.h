#pragma once

#include "engine/loop/Routine.h"
#include "games/tangram_block/model/block/BlockModelProxy.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Common {
class UICommonGuideFrame;
}

namespace mirvel::UI::Block {
class UIBlockFrame;
class UIBlockPlayFrame;
class UIBlockShapeFrame;
} // namespace mirvel::UI::Block

namespace mirvel::block {

// The play screen of the stage in BlockModel: the player drags shapes from the tray to the nearest place where they
// fit. A subclass lays out one kind of cell; without that the screen is empty but for its bars.
// Positions are in the play frame, which owns every view.
class BlockWindow : public PlayWindow {
protected:
    void OnInit() override;
    void OnClickReset() override;
    bool OnClickTip() override;

    virtual void CreateMap() {}
    // Fills _lstShapeFrame and _lstShapeShadowFrame.
    virtual void CreateAllShape() {}
    virtual IVec2 FramePosToGridPos(Vec2 /*framePos*/) const { return {}; }
    virtual Vec2 GridPosToFramePos(IVec2 /*gridPos*/) const { return {}; }
    // Gives _frmShapeShadow the look of a shape.
    virtual void GenerateShapeShadowFrame(int /*shapeIndex*/) {}

    // An empty component among the shadows, beneath all shapes.
    Component& AddShadowHolder();
    const BlockLevelData& levelData() const { return _modelBlock.levelData; }

    UI::Block::UIBlockPlayFrame* _frmPlay = nullptr;
    std::vector<UI::Block::UIBlockShapeFrame*> _lstShapeFrame;
    std::vector<Component*> _lstShapeShadowFrame; // These stay in the tray.
    Component* _frmShapeShadow = nullptr;         // Marks the target.

private:
    void InitView();
    void InitControl();

    // A shape is picked up by its frame or, while it is in the tray, by its slot.
    void ListenForDrag(Element& handle, int shapeIndex);
    void OnShapeTouchBegin(int shapeIndex, const UIEvent& context);
    void OnShapeTouchMove(const UIEvent& context);
    void OnShapeTouchEnd(int shapeIndex);
    void SelectShape(int shapeIndex, Vec2 held);
    Vec2 HeldPosition(int shapeIndex, const UIEvent& context) const;
    void RefreshTargetPos(Vec2 held);

    Vec2 TrayPosition(int shapeIndex) const;
    void SetShapeUnplace(int shapeIndex, bool showTweener);
    // Returns the placed shapes that match to the tray, at once.
    void UnplaceIf(const std::function<bool(int shapeIndex, int mapIndex)>& matches);
    void PlaceShape(int shapeIndex, IVec2 gridPos);
    void RefreshTipMarks(int shapeIndex);
    std::optional<int> GetUnplaceShapeIndex() const;

    void CheckGuide();
    void PlayGuideHand(Vec2 from, Vec2 to);
    void GameFinishHandle();
    Routine ShowFinishEffect();

    BlockModel& _modelBlock = BlockModel::inst();
    const BlockModelProxy& _proxyBlockModel = BlockModelProxy::inst();
    std::optional<IVec2> _targetPos; // Where the dragged shape would go.
    std::optional<int> _currGuideIndex;

    UI::Block::UIBlockFrame* _frmBlock = nullptr;
    UI::Common::UICommonGuideFrame* _frmGuide = nullptr;
    Tween _currShapeMoveTweener;
    Tween _seqGuide;
    Tween _seqGuideFlashing;
};

// Hexagonal cells have no layout.
class BlockHexesWindow : public BlockWindow {};

} // namespace mirvel::block
