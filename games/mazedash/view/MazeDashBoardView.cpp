/*
 * Draws the board from the shared model and keeps its views for reuse. The constructor lays out
 * the tiles and makes one view for each item of the stage; after that, the refresh methods change
 * views to match the model and add body pieces or trails when they are first needed. Nothing here
 * changes the model, so a caller must update the model first and then call the refresh that shows
 * it. Views that are not needed are hidden, which lets a restart bring them back.
 */
#include "games/mazedash/view/MazeDashBoardView.h"

#include "UI/MazeDash/MazeDashMapRender.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"
#include "games/mazedash/view/MazeDashAssetModel.h"

namespace mirvel::mazedash {
namespace {

using namespace UI::MazeDash;
using enum MazeDashDirection;

MazeDashModel& Model() {
    return MazeDashModel::inst();
}

// The lookup is null for a cell without an item, so this may be called just for cells in
// dicItemData, which are the cells that have an item view.
const MazeDashItemData& KindAt(int cell) {
    return *Model().levelData.KindAt(cell, Model().configData);
}

// lstItem holds the cells whose items are still there, while dicItemData keeps the stage's full
// set even after one is taken.
bool HoldsItem(int cell) {
    return std::ranges::count(Model().lstItem, cell) > 0;
}

// A body is stored from tail to head. With three pieces, piece 2 is the head, piece 0 the tail,
// and piece 1 is straight if its heading equals that of piece 0, otherwise a corner. A body of one
// piece is both ends at once and has its own page.
BodyState StateOf(const MazeDashPlayerModel& player, size_t piece) {
    if (piece + 1 == player.lstPlayerBody.size())
        return piece == 0 ? BodyState::Init : BodyState::Head;
    if (piece == 0)
        return BodyState::Tail;
    return player.lstDirection[piece] == player.lstDirection[piece - 1] ? BodyState::Body : BodyState::Body2;
}

void RefreshBodyState(UIMazeDashPlayerBody& view, const MazeDashPlayerModel& player, size_t piece) {
    const BodyState state = StateOf(player, piece);
    const MazeDashDirection heading = player.lstDirection[piece];
    view.ctrlType->SetSelectedPage(EnumName(state));
    if (state != BodyState::Body2)
        return view.SetRotation(DegreesOf(heading));
    // The corner's art is a right turn out of heading right. Walked backwards, a left turn is a right turn.
    const MazeDashDirection before = player.lstDirection[piece - 1];
    // Headings count clockwise from right. From right to down is 1 - 0 = 1, a right turn, drawn at
    // the angle of right. From right to up is 3 - 0 = 3, a left turn, drawn at the reverse of up,
    // which is down. From up to right is 0 - 3 = -3, which wraps to 1.
    const int quarterTurns = Wrap(ToInt(heading) - ToInt(before), 4);
    // A half turn has no corner art, so the piece keeps the rotation it had.
    if (quarterTurns != 2)
        view.SetRotation(DegreesOf(quarterTurns == 1 ? before : MazeDashModelTool::GetReverseDirection(heading)));
}

} // namespace

// The item views must exist before RefreshView, which shows or hides those it finds in the map.
MazeDashBoardView::MazeDashBoardView(UIMazeDashPlayFrame& frame)
    : _frame(frame), _lstPlayerBody(Model().lstPlayerModel.size()) {
    RenderMapList();
    RefreshItem();
    RefreshView();
}

void MazeDashBoardView::RefreshView() {
    RefreshItemState();
    for (size_t player = 0; player < _lstPlayerBody.size(); ++player)
        RefreshPlayer(player);
    RefreshTransferEffect();
}

void MazeDashBoardView::RenderMapList() {
    const MazeDashLevelData& stage = Model().levelData;
    _frame.SetBoard(stage.cellCount(), stage.colCount);
    for (int cell = 0; cell < stage.cellCount(); ++cell) {
        const auto joins = [cell](MazeDashDirection side) {
            return !MazeDashModelTool::GetNextPos(side, cell).outRange;
        };
        auto* tile = _frame.lstMap->GetChildAt<UIMazeDashMapRender>(cell);
        // A blocked cell keeps its tile, hidden, so that the child index stays equal to the cell
        // number.
        tile->SetVisible(stage.IsPassable(cell));
        // A corner takes page 0 when both of its sides are out of range; one side that joins is
        // enough for page 1.
        tile->ctrlLeftUp->SetSelectedIndex(joins(LEFT) || joins(UP));
        tile->ctrlRightUp->SetSelectedIndex(joins(RIGHT) || joins(UP));
        tile->ctrlLeftDown->SetSelectedIndex(joins(LEFT) || joins(DOWN));
        tile->ctrlRightDown->SetSelectedIndex(joins(RIGHT) || joins(DOWN));
    }
}

void MazeDashBoardView::RefreshItem() {
    for (const auto& [cell, item] : Model().levelData.dicItemData) {
        _dicItemRender[cell] = _frame.Put(UIMazeDashItemRender::CreateInstance(), cell, _frame.graphItemLayer);
        _dicItemRender[cell]->Point(Model().levelData.ArrowAt(cell, Model().configData));
    }
    int pairs = 0;
    for (const auto& [cell, view] : _dicItemRender) {
        const std::optional<int> partner = Model().levelData.DestinationAt(cell, Model().configData);
        // A pair is numbered from its lower cell. With teleports at 3 and 10 that lead to each
        // other, cell 3 gives both the next number, and cell 10 is passed over because 3 > 10 is
        // false. An empty partner compares as less than a cell, so it fails too. The contains test
        // keeps the lookup below from adding a null view.
        if (partner > cell && _dicItemRender.contains(*partner)) {
            view->ctrlPair->SetSelectedIndex(pairs);
            _dicItemRender[*partner]->ctrlPair->SetSelectedIndex(pairs++);
        }
    }
}

// Works in both directions: it hides items that are gone and shows again those that a restart put
// back.
void MazeDashBoardView::RefreshItemState() {
    for (const auto& [cell, view] : _dicItemRender) {
        view->ShowKind(KindAt(cell));
        view->SetVisible(HoldsItem(cell));
        if (view->visible())
            view->Idle(KindAt(cell));
    }
}

void MazeDashBoardView::ShowItemsGoing() {
    for (const auto& [cell, view] : _dicItemRender) {
        // The view's visibility is what remembers the item: still visible but no longer in lstItem
        // means that it has just been taken.
        if (view->visible() && !HoldsItem(cell))
            view->Disappear(KindAt(cell));
    }
}

void MazeDashBoardView::RefreshPlayer(size_t index) {
    const MazeDashPlayerModel& player = Model().lstPlayerModel[index];
    std::vector<UIMazeDashPlayerBody*>& views = _lstPlayerBody[index];
    // The list of pieces never shrinks. After a restart from 5 pieces to 3, views 3 and 4 are
    // hidden below and serve again when the body grows. A new piece starts at the head's cell, and
    // the loop below then moves it to its own.
    while (views.size() < player.lstPlayerBody.size()) {
        views.push_back(_frame.Put(UIMazeDashPlayerBody::CreateInstance(), player.head(), _frame.graphPlayerLayer));
        views.back()->ctrlColor->SetSelectedIndex(Model().levelData.playerColorIndex);
    }
    for (size_t piece = 0; piece < views.size(); ++piece) {
        views[piece]->SetVisible(piece < player.lstPlayerBody.size());
        if (views[piece]->visible()) {
            views[piece]->SetCenter(_frame.CenterOf(player.lstPlayerBody[piece]));
            RefreshBodyState(*views[piece], player, piece);
        }
    }
}

void MazeDashBoardView::RefreshTransferEffect() {
    for (const auto& [cell, trail] : _dicTransferEffect)
        trail->SetVisible(false);
    const Template::Ref effect = MazeDashAssetModel::inst().GetEffect(MazeDashDefine::TRANSFER_EFFECT);
    // Testing the effect here also keeps null entries out of the map, which the hiding loop above
    // would dereference.
    for (size_t i = 0; effect && i < Model().lstPassedTransfer.size(); ++i) {
        const int cell = Model().lstPassedTransfer[i];
        // This refers to the map's own entry, so a trail made below is stored and is reused the
        // next time the cell is passed.
        UIParticle*& trail = _dicTransferEffect[cell];
        if (!trail)
            trail = _frame.Put(MakeOwned<UIParticle>(effect, true, false), cell, _frame.graphPlayerHeadLayer);
        trail->SetVisible(true);
        // The effect points up.
        trail->SetRotation(DegreesOf(Model().lstPassedTransferDirection[i]) - DegreesOf(UP));
    }
}

void MazeDashBoardView::ShakeHead(size_t player) {
    // The head is the last piece of the model's body. The last view could be a hidden spare.
    _lstPlayerBody[player][Model().lstPlayerModel[player].lstPlayerBody.size() - 1]->shake->Play();
}

} // namespace mirvel::mazedash
