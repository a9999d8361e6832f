/*
 * Turns the state of one cell into pictures, numbers and turns. Both play and the editor go
 * through SetGridColor for the snake's piece and through ShowMark for the single icon above it,
 * but they choose the number and the mark by their own rules. Picture names are built from table
 * entries plus a number or suffix. Since a cell is redrawn many times, the helpers set visibility
 * and rotation again on each draw rather than trust what the last one left.
 */
#include "games/colorfill/view/UIColorGridRender.h"

#include "UI/ColorFill/ColorIcon.h"
#include "framework/loading/GamePath.h"
#include "framework/loading/UIPackageName.h"
#include "games/colorfill/view/ArrowName.h"
#include "games/colorfill/view/PathPose.h"

namespace mirvel::UI::ColorFill {

using namespace colorfill;

namespace {

// The face is drawn looking left; a snake that has not moved yet looks up.
constexpr float RESTING_FACE_DEGREES = 90;
constexpr float LIMIT_NUMBER_ALPHA = 0.25f;

// In the order of ColorType.
constexpr std::array COLOR_NAMES{"black", "blue",   "cyan", "green1", "green", "orange",
                                 "pink",  "purple", "red",  "yellow", "black"};

// The four straight arrows share one drawing and differ by their turn; the bent ones have a
// drawing each and keep the default of 0.
struct ArrowPicture {
    const char* name;
    float degrees = 0;
};

// In the order of ArrowType. The plain arrow is drawn pointing down.
constexpr std::array<ArrowPicture, 12> ARROW_PICTURES{{{ArrowName::UP, 180},
                                                       {ArrowName::DOWN, 0},
                                                       {ArrowName::RIGHT, -90},
                                                       {ArrowName::LEFT, 90},
                                                       {ArrowName::DOWN_LEFT},
                                                       {ArrowName::DOWN_RIGHT},
                                                       {ArrowName::LEFT_DOWN},
                                                       {ArrowName::LEFT_UP},
                                                       {ArrowName::RIGHT_DOWN},
                                                       {ArrowName::RIGHT_UP},
                                                       {ArrowName::UP_LEFT},
                                                       {ArrowName::UP_RIGHT}}};

std::string UrlOf(std::string_view picture) {
    return GamePath::GetUiResUrl(UIPackageName::COLOR_FILL, picture);
}

std::string GetGridColorResName(const PointStruct& point, bool isHole) {
    if (!point.IsPainted())
        return isHole ? "lock" : "bottom";
    // Colour value 1 with shape value 2 gives "blue_2".
    return fmt::format("{}_{}", COLOR_NAMES[ToInt(point.colorType)], ToInt(GetShapeType(point)));
}

// A snake of a single painted cell counts as a head too.
bool IsHead(const PointStruct& point) {
    return point.IsPainted() && !point.nextPoint;
}

} // namespace

void UIColorGridRender::ShowInPlay(const PointStruct& point, const ColorFillTool& rules) {
    // A hole disappears as a whole, so its number and mark need no update.
    if (rules.model().IsLock(point.idx))
        return SetVisible(false);
    // Holes have already left, hence the fixed false.
    SetGridColor(point, rules.model().levelData, false);
    ShowNumber(point, rules);
    SetGridTip(point, rules);
}

void UIColorGridRender::ShowInEditor(const PointStruct& point, const LevelSketch& sketch) {
    const LevelData& level = sketch.levelData();
    SetGridColor(point, level, sketch.IsLock(point.idx));

    const bool hasLimit = Lists(level.lstLimitNumList, point.idx);
    limitPlate->SetVisible(hasLimit);
    lblCount->SetText(hasLimit ? "限数" : "");

    // A cell has one icon, so an arrow wins over a key and a key over a lock.
    if (const Arrow* arrow = sketch.GetArrow(point.idx))
        ShowArrow(arrow->dir, "");
    else if (Lists(level.lstKeys, point.idx))
        ShowMark("icon_key2");
    else
        ShowMark(Lists(level.lstLocks, point.idx) ? "editorLock" : "");
}

void UIColorGridRender::ShowBlink(ColorType colour, int frame) {
    // Frame 0 only hides the overlay, and the face beneath shows again.
    icon_effect->SetVisible(frame > 0);
    if (frame > 0)
        icon_effect->SetUrl(UrlOf(fmt::format("{}_fps_{}", COLOR_NAMES[ToInt(colour)], frame)));
}

void UIColorGridRender::ClearGridColor() {
    // Cells hidden as holes have nothing to clear.
    if (!visible())
        return;
    // An empty point has no colour and no neighbours, so the tile and the face go as well.
    SetGridColor({}, {}, false);
    lblCount->SetVisible(false);
}

// Undoes any turn or flip left by a snake's piece that the cell showed before.
void UIColorGridRender::SetLockPointRotation() {
    colorLoader->imgColor->SetRotation(0);
    colorLoader->imgColor->SetScale(1);
}

void UIColorGridRender::SetGridColor(const PointStruct& point, const LevelData& level, bool isHole) {
    // The tile behind a snake's piece belongs to painted cells; an empty address takes it away.
    icon_bg->SetUrl(point.IsPainted() ? UrlOf(fmt::format("{}_tile", COLOR_NAMES[ToInt(point.colorType)])) : "");
    colorLoader->imgColor->SetUrl(UrlOf(GetGridColorResName(point, isHole)));
    if (isHole) {
        SetLockPointRotation();
    } else {
        colorLoader->imgColor->SetRotation(RotationOf(point));
        // A negative height flips the picture across its own length, which changes the side a tail
        // curls to without moving its opening.
        colorLoader->imgColor->SetScale({1, IsMirrored(point, level) ? -1 : 1});
    }
    face->SetVisible(IsHead(point));
    // A head whose previous cell lies to its right gets 0 and looks left, away from its body. With
    // no previous cell there is no direction to take, so the resting turn applies.
    face->SetRotation(point.lastPoint ? RotationOf(point) : RESTING_FACE_DEGREES);
}

void UIColorGridRender::ShowNumber(const PointStruct& point, const ColorFillTool& rules) {
    const bool hasLimit = rules.IsLimitNumGrid(point.idx);
    // A limit cell shows its own limit, painted or not; other cells take what remains of their
    // colour's length.
    const int number =
        hasLimit ? rules.GetGridLimitNum(point.idx) : rules.model().GetColorRemainLength(point.colorType);
    color->SetSelectedIndex(ToInt(hasLimit ? ColorType::NONE : point.colorType));
    limitPlate->SetVisible(hasLimit);
    txtLimit->SetText(std::to_string(number));
    lblCount->SetText(std::to_string(number));
    lblCount->SetAlpha(hasLimit ? LIMIT_NUMBER_ALPHA : 1);
    // Off the limit cells, the number rides on the head alone and gives way when the head stands
    // on an arrow.
    lblCount->SetVisible(hasLimit || (IsHead(point) && !rules.IsArrowGrid(point.idx)));
}

void UIColorGridRender::SetGridTip(const PointStruct& point, const ColorFillTool& rules) {
    const PathModel& model = rules.model();
    // The suffix picks the picture for a painted or an empty cell: a key is "icon_key1" until a
    // snake covers it and then "icon_key2".
    const std::string state = point.IsPainted() ? "2" : "1";
    // A key on an end point shows no icon, and the lock and arrow tests are not reached.
    if (model.IsKeyGrid(point.idx))
        ShowMark(point.IsEndPoint() ? "" : "icon_key" + state);
    else if (model.IsLockGrid(point.idx))
        ShowMark((model.IsOpenLock() ? "jies-zt" : "icon_lock") + state);
    else if (const Arrow* arrow = rules.GetArrow(point.idx))
        ShowArrow(arrow->dir, state);
    else
        ShowMark("");
}

void UIColorGridRender::ShowMark(std::string_view picture, float degrees) {
    icon_state->SetVisible(!picture.empty());
    // Set for every mark, so that an icon following a turned arrow stands upright again.
    icon_state->SetRotation(degrees);
    if (!picture.empty())
        icon_state->SetUrl(UrlOf(picture));
}

void UIColorGridRender::ShowArrow(ArrowType arrow, std::string_view suffix) {
    // A value without a name hides the mark and never becomes an index into the table.
    if (EnumName(arrow).empty())
        return ShowMark("");
    const ArrowPicture& picture = ARROW_PICTURES[ToInt(arrow)];
    ShowMark(fmt::format("{}{}", picture.name, suffix), picture.degrees);
}

} // namespace mirvel::UI::ColorFill
