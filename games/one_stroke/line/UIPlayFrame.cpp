/*
 * Draws the board and the stroke on it. ShowPath builds the views once; after that ShowStroke
 * brings them in line with the model, which stays the only source of the stroke. Link views keep
 * the order of the model's links and are matched by index, while point views are found by their
 * ptIndex. Pass lines are added and removed at the end of their list as the stroke grows and
 * shrinks.
 */
#include "games/one_stroke/line/UIPlayFrame.h"

#include "UI/OneLine/BeginPosEffect.h"
#include "UI/OneLine/MovingLine.h"
#include "UI/OneLine/PassLine.h"
#include "games/one_stroke/line/UILinkLine.h"
#include "games/one_stroke/line/UIOneLinePoint.h"
#include "games/one_stroke/model/line/OneLineModel.h"

namespace mirvel::UI::OneLine {

using namespace one_stroke;

namespace {

constexpr int BOTTOM = 0;
constexpr float WIN_LIGHT_SECONDS = 0.6f;
// The points appear from the middle outwards.
constexpr float ENTRY_SECONDS_PER_UNIT = 0.05f;

const PathData& Stage() {
    return OneLineModel::inst().pathData();
}

const Stroke& CurrentStroke() {
    return OneLineModel::inst().stroke();
}

Vec2 UiPosition(int ptIndex) {
    return LevelToUi(Stage().PositionOf(ptIndex));
}

} // namespace

void UIPlayFrame::ShowPath() {
    // The order of creation is the order of stacking: the moving line lies over the links and
    // under the points. ShowStroke comes last because it uses all of these views.
    CreateLinks();
    _movingLine = frmPlayArea->AddChild(UIMovingLine::CreateInstance());
    CreatePoints();
    _beginEffect = frmPlayArea->AddChild(UIBeginPosEffect::CreateInstance());
    HideMovingLine();
    ShowStroke();
}

void UIPlayFrame::CreateLinks() {
    using enum LinkKind;
    const std::vector<Link>& links = CurrentStroke().links();
    _lstLink.resize(links.size());
    // One round for each kind, so that links of one kind are stacked together whatever their order
    // in the stage.
    for (const LinkKind kind : {SINGLE, DOUBLE, ARROW, DYNAMIC_ARROW, DOUBLE_ARROW}) {
        for (size_t index = 0; index < links.size(); ++index) {
            const Link& link = links[index];
            if (link.kind() != kind)
                continue;
            UILinkLine* view = frmPlayArea->AddChild(UILinkLine::Create(kind), kind == SINGLE ? BOTTOM : -1);
            view->name = fmt::format("link{}_{}", link.beginIndex(), link.endIndex());
            view->Stretch(UiPosition(link.beginIndex()), UiPosition(link.endIndex()));
            // Stored under the model's index and not in order of creation, since ShowStroke pairs
            // both lists by index.
            _lstLink[index] = view;
        }
    }
}

void UIPlayFrame::CreatePoints() {
    for (const auto& [index, position] : Stage().dicPointPos) {
        UIOneLinePoint* view = frmPlayArea->AddChild(UIOneLinePoint::CreateInstance());
        view->InitPosData(index, position, Stage().TypeOf(index));
        // The delay grows with the distance from the level's origin: a point 4 units away appears
        // after 0.2 seconds.
        view->tIn->Play(PlayOptions{.delay = glm::length(position) * ENTRY_SECONDS_PER_UNIT});
        _lstPoint.push_back(view);
    }
}

UIOneLinePoint& UIPlayFrame::PointView(int ptIndex) const {
    // The result of the search is used unchecked, so ptIndex must be a point of this stage and
    // never NO_POINT.
    return **std::ranges::find(_lstPoint, ptIndex, &UIOneLinePoint::ptIndex);
}

void UIPlayFrame::ShowStroke() {
    const Stroke& stroke = CurrentStroke();
    for (size_t index = 0; index < _lstLink.size(); ++index)
        _lstLink[index]->UpdateDisplay(stroke.links()[index]);
    const int firstPoint = stroke.lstPassIndex().empty() ? NO_POINT : stroke.lstPassIndex().front();
    for (UIOneLinePoint* point : _lstPoint)
        point->SetFirstPoint(point->ptIndex == firstPoint);
    ShowPassLines();
    ShowBeginEffect();
}

// The stroke only ever changes at its end, so the segments before that can stay.
void UIPlayFrame::ShowPassLines() {
    const std::vector<int>& passed = CurrentStroke().lstPassIndex();
    size_t segments = 0;
    for (size_t end = 1; end < passed.size(); ++end) {
        // A jump gets no line and is not counted. For a stroke of 1, 2, 5, 6 with a jump from 2 to
        // 5 there are two segments; if one line is already there, only 5 to 6 is drawn.
        if (!CurrentStroke().IsJump(passed[end - 1], passed[end]) && ++segments > _lstPassLine.size())
            DrawPassLine(passed[end - 1], passed[end]);
    }
    // After an undo there are more lines than segments, and the newest go first. A stroke without
    // steps has no segments and loses them all.
    while (_lstPassLine.size() > segments)
        RemovePassLine();
}

void UIPlayFrame::DrawPassLine(int beginIndex, int endIndex) {
    UIPassLine* segment = frmPlayArea->AddChild(UIPassLine::CreateInstance(), BOTTOM);
    segment->name = fmt::format("pass{}_{}", beginIndex, endIndex);
    segment->Stretch(UiPosition(beginIndex), UiPosition(endIndex));
    segment->tDrawn->Play();
    _lstPassLine.push_back(segment);
}

void UIPlayFrame::RemovePassLine() {
    _lstPassLine.back()->Dispose();
    _lstPassLine.pop_back();
}

void UIPlayFrame::ShowBeginEffect() {
    // Despite its name, beginPtIndex is the point where the stroke now ends and the next step
    // begins.
    const int end = CurrentStroke().beginPtIndex();
    _beginEffect->SetVisible(end != NO_POINT);
    if (end == NO_POINT)
        return;
    _beginEffect->SetPosition(UiPosition(end));
    _beginEffect->daiji->Play();
    // The eye has to be led to the far side of a jump.
    if (Stage().IsTransfer(end))
        _beginEffect->tiao->Play();
}

void UIPlayFrame::ShowMovingLine(Vec2 finger) {
    const int end = CurrentStroke().beginPtIndex();
    _movingLine->SetVisible(end != NO_POINT);
    if (end != NO_POINT)
        _movingLine->Stretch(UiPosition(end), finger);
}

void UIPlayFrame::HideMovingLine() {
    _movingLine->SetVisible(false);
}

void UIPlayFrame::ShowWin() {
    HideMovingLine();
    _beginEffect->lianjie->Play();
    // Needs a stroke with an end point, which a completed one has.
    PointView(CurrentStroke().beginPtIndex()).ShowFinishEffect();
    t0->Play();
    RunWinLight();
}

void UIPlayFrame::RunWinLight() {
    const std::vector<int>& passed = CurrentStroke().lstPassIndex();
    const auto delayOf = [](size_t index, size_t count) {
        // Spreads the starts evenly over 0.6 seconds: of six lines, the third has index 2 and
        // waits 0.2 seconds. With an empty list the loops below never call this, so count is not
        // zero.
        return PlayOptions{.delay = WIN_LIGHT_SECONDS * index / count};
    };
    for (size_t index = 0; index < _lstPassLine.size(); ++index)
        _lstPassLine[index]->tWin->Play(delayOf(index, _lstPassLine.size()));
    // Backwards, so that each point is left waiting for its first visit.
    for (size_t index = passed.size(); index-- > 0;)
        PointView(passed[index]).jiesu->Play(delayOf(index, passed.size()));
}

} // namespace mirvel::UI::OneLine
