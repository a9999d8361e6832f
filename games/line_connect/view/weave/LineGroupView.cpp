/*
 * Draws one group of lines from the model, with a component for each line and one for each lattice
 * point in use. RefreshLines rebuilds them from two pools, and an index in _showUILine is the
 * index of the line in the model's group. While a line is being dragged it is hidden, and two
 * moving lines and a moving point show it bent. A shake effect borrows the same moving parts, so
 * it has to be stopped before lines are recycled.
 */
#include "games/line_connect/view/weave/LineGroupView.h"

#include <ranges>

#include "engine/core/Random.h"
#include "games/line_connect/view/weave/LineShakeEffect.h"

namespace mirvel::line_connect {
namespace {

using State = WeaveLinePointState;
using UI::WeaveLine::UIWeaveLineLine;
using UI::WeaveLine::UIWeaveLinePoint;

// A line stops short of the middles of its end points.
constexpr float LINE_HEIGHT_ADJUST = 30;
constexpr float SPRING_BACK_SPEED = 3000; // Units per second.

// State and colour need no reset, because RefreshEndPoints sets both whenever it takes a point.
void ResetPoint(Owned<UIWeaveLinePoint>& point) {
    point->tReset->Stop();
}

void ResetLine(Owned<UIWeaveLineLine>& line) {
    line->tReset->Stop();
    // ShowResetEffect flattens the image to height 0, and a line stored before it has grown back
    // would stay invisible.
    line->imgLine->SetScale(1);
}

} // namespace

// _lineShakeEffect is built inside _linesContainer, so the container must be declared before it in
// the class. The points are added after the lines and lie over them, with the moving point on top.
// The moving lines are not in _showUILine and so never go to the pool.
LineGroupView::LineGroupView(const WeaveLineModel& model, int lineGroup, LatticeLayout lattice)
    : _model(model),
      _lineGroup(lineGroup),
      _lattice(lattice),
      _uiPointPool([] { return PointView::CreateInstance(); }, &ResetPoint),
      _uiLinePool([] { return LineView::CreateInstance(); }, &ResetLine),
      _linesContainer(Add<Component>()),
      _pointsContainer(Add<Component>()),
      _movingPoint(AddChild(PointView::CreateInstance())),
      _lineShakeEffect(_linesContainer->Add<LineShakeEffect>()) {
    name = fmt::format("group{}", lineGroup);
    _linesContainer->name = "lines";
    _movingPoint->name = "movingPoint";
    for (LineView*& line : _movingLines)
        line = _linesContainer->AddChild(LineView::CreateInstance());
    ShowMoving(false);
}

void LineGroupView::Dispose() {
    _uiPointPool.Clear();
    _uiLinePool.Clear();
    Component::Dispose();
}

void LineGroupView::RefreshLines() {
    // Must come before the recycling, as the callbacks of a running shake hold a pointer to a
    // line.
    StopLineShakeEffect();
    RecycleAll();
    for (int index = 0; index < std::ssize(_model.lstShowLine()[_lineGroup]); ++index) {
        // Added to the list before it is refreshed, since RefreshUnselectLine finds it there by
        // index.
        _showUILine.push_back(_linesContainer->AddChild(_uiLinePool.Get()));
        _showUILine.back()->name = fmt::format("line{}", index);
        RefreshUnselectLine(index);
    }
}

void LineGroupView::RecycleAll() {
    for (PointView* point : std::views::values(_showUIPoint))
        _uiPointPool.Store(OwnedAs<PointView>(point->RemoveFromParent()));
    for (LineView* line : _showUILine)
        _uiLinePool.Store(OwnedAs<LineView>(line->RemoveFromParent()));
    _showUIPoint.clear();
    _showUILine.clear();
}

// Lines that leave a point at a sharp angle overlap, so being on top does not make a line the one that is meant.
int LineGroupView::GetTouchedLine(Vec2 touch) const {
    int nearest = NO_LINE;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(_showUILine); ++index) {
        const LineView& line = *_showUILine[index];
        // The touch is mapped into the line's own space, where the line stands upright and x alone
        // tells how far it is from the axis. With a width of 40, a touch at x 28 is 8 away, and a
        // line that has it at x 23 wins with 3. On equal distances the lower index stays.
        const Vec2 onLine = line.ToParent().Inverse()(touch);
        const float distance = std::abs(onLine.x - line.width() / 2);
        if (Rect::At({}, line.size()).Contains(onLine) && distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void LineGroupView::RefreshEndPoints(int lineIndex, State state) {
    for (const int end : _model.GetShownLine(_lineGroup, lineIndex)) {
        // Lines that meet share one point: ends 3, 4 and 4, 5 make three components. The lookup
        // adds a null entry for a new end, which is filled at once. A shared point shows the state
        // of the last call.
        PointView*& point = _showUIPoint[end];
        if (!point)
            point = _pointsContainer->AddChild(_uiPointPool.Get());
        point->SetCenter(_lattice.At(end));
        point->ctrlState->SetSelectedIndex(ToInt(state));
        point->ctrlColor->SetSelectedIndex(colorPage());
    }
}

// Shows the moving parts but does not place them; RefreshMovingLinesTransform does that.
void LineGroupView::RefreshSelectLine(int lineIndex) {
    RefreshEndPoints(lineIndex, State::SELECT_LINE_END_POINT);
    _showUILine[lineIndex]->SetVisible(false);
    _movingPoint->ctrlColor->SetSelectedIndex(colorPage());
    for (LineView* line : _movingLines)
        line->ctrlColor->SetSelectedIndex(colorPage());
    ShowMoving(true);
}

void LineGroupView::RefreshUnselectLine(int lineIndex) {
    RefreshEndPoints(lineIndex, State::FIXED_POINT);
    const WeaveLine ends = _model.GetShownLine(_lineGroup, lineIndex);
    LineView& line = *_showUILine[lineIndex];
    // At a distance of 100 the line is 70 long and leaves 15 free at both ends.
    PlaceLine(line, _lattice.At(ends[0]), _lattice.At(ends[1]), LINE_HEIGHT_ADJUST);
    line.ctrlColor->SetSelectedIndex(colorPage());
    line.SetVisible(true);
}

void LineGroupView::RefreshMovingLinesTransform(int lineIndex, Vec2 touch) {
    // While a lattice point is waiting to be taken, the bend rests on it instead of under the
    // finger.
    if (_model.waitFixedPointIndex == NO_POINT)
        BendTo(lineIndex, OwnTouch(touch), State::MOVING_POINT);
    else
        BendTo(lineIndex, OwnTouch(_lattice.At(_model.waitFixedPointIndex)), State::WAIT_FIXED_POINT);
}

void LineGroupView::BendTo(int lineIndex, Vec2 position, State state) {
    _movingPoint->SetCenter(position);
    _movingPoint->ctrlState->SetSelectedIndex(ToInt(state));
    const WeaveLine ends = _model.GetShownLine(_lineGroup, lineIndex);
    // The two halves run from the ends to the bend. A half shorter than the adjustment gets height
    // 0, not a negative one.
    for (size_t half = 0; half < ends.size(); ++half)
        PlaceLine(*_movingLines[half], _lattice.At(ends[half]), position, LINE_HEIGHT_ADJUST);
}

void LineGroupView::ShowMoving(bool isShown) {
    _movingPoint->SetVisible(isShown);
    for (LineView* line : _movingLines)
        line->SetVisible(isShown);
}

// Runs in up to three stages: with a touch the bent line springs back to its middle, then the
// effect swings in place of the line, and at last the line is shown again. Without a touch it
// swings at once, to the left.
void LineGroupView::ShowLineShakeEffect(int lineIndex, std::optional<Vec2> touch) {
    LineView* line = _showUILine[lineIndex];
    line->SetAlpha(0);
    _seqLineShake = Sequence(this);
    bool swingsLeft = true;
    if (touch) {
        const WeaveLine ends = _model.GetShownLine(_lineGroup, lineIndex);
        const Vec2 middle = _lattice.MiddleOf(ends);
        const Vec2 pull = OwnTouch(*touch) - middle;
        // The sign tells on which side of the line the pull was, and that picks the side of the
        // first swing.
        swingsLeft = Cross(_lattice.At(ends[1]) - middle, pull) > 0;
        _seqLineShake.Append(Tween::Value(this, _movingPoint->box().center(), middle,
                                          {.seconds = glm::length(pull) / SPRING_BACK_SPEED, .ease = Ease::QuadIn},
                                          [=, this](Vec2 at) { BendTo(lineIndex, at, State::MOVING_POINT); }));
    }
    const auto swing = [=, this] {
        // The bent halves disappear as the effect takes over, or both would be seen.
        ShowMoving(false);
        _lineShakeEffect->Play(*line, line->imgLine->color().color(), swingsLeft);
    };
    const auto rest = [=, this] {
        line->SetAlpha(1);
        _lineShakeEffect->Stop();
    };
    _seqLineShake.AppendCallback({this, swing}).AppendInterval(_lineShakeEffect->seconds()).OnComplete({this, rest});
}

void LineGroupView::StopLineShakeEffect() {
    _seqLineShake.Kill();
    _lineShakeEffect->Stop();
    ShowMoving(false);
    // A killed sequence does not get to its last stage, so the line it had made transparent is
    // restored here.
    for (LineView* line : _showUILine)
        line->SetAlpha(1);
}

void LineGroupView::ShowResetEffect() {
    for (PointView* point : std::views::values(_showUIPoint))
        point->tReset->Play();
    for (LineView* line : _showUILine) {
        // The pivot at the top or bottom decides from which end the line grows. The lines stay
        // flat until GrowLines plays their transition, so that call has to follow.
        line->imgLine->SetPivot({0.5f, Random::inst().Chance(0.5f) ? 0 : 1});
        line->imgLine->SetScale({1, 0});
    }
}

void LineGroupView::GrowLines() {
    for (LineView* line : _showUILine)
        line->tReset->Play();
}

void LineGroupView::ShowComplete() {
    // Holds until the next RefreshEndPoints gives the point another state.
    for (PointView* point : std::views::values(_showUIPoint))
        point->ctrlState->SetSelectedIndex(ToInt(State::COMPLETE));
}

} // namespace mirvel::line_connect
