/*
 * Runs the one-line game on top of the shared path screen, drawing each cell as a background and a
 * shape. Hints and the guide both start from the tool and model: a hint is revealed one cell per
 * timer tick with touches off, and the guide leads a hand along the stored tip path. ShowProgress
 * closes each hint, so a hint can also win the level.
 */
#include "games/colorfill/view/FillOneLineWindow.h"

#include "UI/FillOneLine/BottomAreaFrame.h"
#include "UI/FillOneLine/FillOneLineBgGrid.h"
#include "UI/FillOneLine/FillOneLineFrame.h"
#include "UI/FillOneLine/FillOneLineGrid.h"
#include "UI/FillOneLine/FillOneLinePlayFrame.h"
#include "UI/FillOneLine/FillOneLineShapeGrid.h"
#include "UI/FillOneLine/FillOneLineShapeOntologyGrid.h"
#include "UI/FillOneLine/FillOneLineShapeShadowGrid.h"
#include "framework/game/GameName.h"
#include "framework/time/TimeManager.h"
#include "games/colorfill/view/PathPose.h"
#include "ui/common/effects/UICommonGuideFrame.h"

namespace mirvel::colorfill {
namespace {

using UI::Common::UICommonGuideFrame;
using UI::FillOneLine::UIFillOneLineFrame;
using UI::FillOneLine::UIFillOneLineGrid;

constexpr float TIP_SECONDS_PER_CELL = 0.01f;
constexpr float HAND_SECONDS_PER_CELL = 0.15f;

} // namespace

void FillOneLineWindow::OnInit() {
    PathWindow::OnInit();
    UIFillOneLineFrame* frame = content<UIFillOneLineFrame>();
    _frmPlay = frame->frmPlay;
    StartPlay({.list = _frmPlay->ListGrid,
               .card = _frmPlay->card,
               .scaled = _frmPlay,
               .cellSize = FillOneLineDefine::ColorFillSize},
              *frame->bottomAreaFrame);
}

// The line's colour follows the mode, not the path.
void FillOneLineWindow::SetGridColor(const PointStruct& point) {
    // The shadow and the shape above it are different types with the same two controllers, so one
    // generic lambda keeps them in step.
    const auto showShape = [&](auto* layer) {
        // Levels count from 1 and pages from 0, so level 1 takes page 0.
        layer->ctrlColor->SetSelectedIndex(Wrap(_fillOneLineModel.levelData.level - 1, layer->ctrlColor->pageCount()));
        layer->ctrlShapeType->SetSelectedIndex(ToInt(GetShapeType(point)));
    };
    const auto& view = board().cell<UIFillOneLineGrid>(point.idx);
    view.frmBg->ctrlCanFill->SetSelectedPage(_fillOneLineModel.IsLock(point.idx) ? "hole" : "playable");
    view.frmShape->SetVisible(point.IsPainted());
    showShape(view.frmShape->frmShadow);
    showShape(view.frmShape->frmOntology);
    view.frmShape->frmOntology->SetRotation(RotationOf(point));
}

// With nothing after the touched cell there is nothing to animate, so the rules are told at once
// and touches stay on.
void FillOneLineWindow::TweenClearColorPoint(PointStruct& point) {
    if (point.nextPoint)
        PathWindow::TweenClearColorPoint(point);
    else
        _fillOneLineTool.ClearColorPoint(point);
}

bool FillOneLineWindow::OnClickTip() {
    const int newCells = _fillOneLineTool.SetTipGrid();
    PlaySound("move");
    RevealTipGrids(newCells);
    return true;
}

// Calls itself through the timer until the count reaches 0. A count of 3 draws and waits three
// times, revealing one cell after each wait, and then ends in ShowProgress.
void FillOneLineWindow::RevealTipGrids(int count) {
    // Touches return before ShowProgress runs, so the lock that a win puts on them is not undone
    // here.
    contentPane()->SetTouchable(count == 0);
    if (count == 0)
        return ShowProgress();
    DrawAllGridColor();
    const auto revealNext = [this, count] {
        _fillOneLineTool.RevealTipGrid();
        RevealTipGrids(count - 1);
    };
    TimeManager::Add(TIP_SECONDS_PER_CELL, {this, revealNext});
}

bool FillOneLineWindow::IsGuideLevel() const {
    const LevelData& level = _fillOneLineModel.levelData;
    // The key joins the game's number, the level and the stage, so level 1, stage 3 ends in
    // "_1_3".
    const std::string key = fmt::format("{}_{}_{}", ToInt(GameName::FILL_ONE_LINE), level.level, level.stage);
    return std::ranges::count(FillOneLineDefine::GUIDE_LEVEL_LIST, key) > 0;
}

Vec2 FillOneLineWindow::HandPlaceOn(const PointStruct& point) const {
    // The cell's centre is relative to the list, so the list's origin is added. Taking off
    // FINGERTIP puts the tip of the finger, not the picture's corner, on the centre.
    return _frmPlay->ListGrid->box().origin() + board().cell(point.idx).box().center() - UICommonGuideFrame::FINGERTIP;
}

void FillOneLineWindow::CheckGuide() {
    const PointPath* path = _fillOneLineModel.lstColorPointTip.Find(ColorType::BLACK);
    if (!path || !IsGuideLevel())
        return;
    // Later checks reuse the same hand rather than adding another child.
    if (!_frmGuide) {
        _frmGuide = _frmPlay->AddChild(UICommonGuideFrame::CreateInstance());
        _frmGuide->name = "hand";
        _frmPlay->txtGuide->SetVisible(true);
    }
    std::vector<Vec2> places;
    for (const PointStruct* point : *path)
        places.push_back(HandPlaceOn(*point));
    // The earlier demonstration has to end first, or two sequences would move one hand.
    _seqGuide.Kill();
    _seqGuide = _frmGuide->Demonstrate(places, {.move = {HAND_SECONDS_PER_CELL, Ease::Linear}});
}

} // namespace mirvel::colorfill
