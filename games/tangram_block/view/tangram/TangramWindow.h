#pragma once

#include "engine/graphics/Quality.h"
#include "games/tangram_block/model/tangram/TangramModelProxy.h"
#include "games/tangram_block/view/tangram/TangramBoard.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::UI::Tangram {
class UITangramFrame;
}

namespace mirvel::tangram {

// The play screen of the stage in TangramModel. The player drags pieces between the tray and the container; a
// dragged piece floats above the shadow that shows where it would land. The play frame owns the pieces' frames.
class TangramWindow : public PlayWindow {
protected:
    void OnInit() override;
    void OnClickReset() override;
    bool OnClickTip() override;

private:
    void InitModel();
    void InitView();
    void InitShapeList();
    void InitControl();

    // A piece is picked up by its frame or, while it is in the tray, by its slot.
    void ListenForDrag(Element& handle, int index);
    void OnShapeFrameTouchBegin(int index, const UIEvent& context);
    void OnShapeFrameTouchMove(const UIEvent& context);
    void OnShapeFrameTouchEnd(int index);
    bool CanPickUp(int index, const Element& handle) const;
    void RefreshSelectShape(const UIEvent& context, bool showTween);

    void SetShapeUnplaced(int index, bool showTween);
    // Returns the placed pieces that match to the tray, at once.
    void UnplaceIf(const std::function<bool(int index, const Polygon& placed)>& matches);
    void PlaceShape(int index, Point place);
    void RefreshGuideTransition();
    void ShowGuideShape(int index);
    void GameFinishHandle();

    const TangramLevelData& levelData() const { return _modelTangram.levelData.value(); }

    TangramModel& _modelTangram = TangramModel::inst();
    const TangramModelProxy& _proxyTangramModel = TangramModelProxy::inst();
    std::optional<Point> _targetPos; // Where the selected piece would land.

    UI::Tangram::UITangramFrame* _frmTangram = nullptr;
    UI::Tangram::UITangramPlayFrame* _frmPlay = nullptr;
    std::optional<TangramBoard> _board;
    std::vector<TangramBoard::ShapeFrame*> _lstShapeFrame;
    TangramBoard::ShapeFrame* _frmGuideShape = nullptr;
    Transition* _currGuideTransition = nullptr;
    Tween _currMoveTweener; // Of the selected piece, to the finger.
    AntiAliasing _antiAliasing;
};

} // namespace mirvel::tangram
