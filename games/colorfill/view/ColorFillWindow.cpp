/*
 * Connects the snake game's rules and model to the shared path screen. OnInit sets the play frame
 * and hands the layout to StartPlay, after which the base class calls back to draw cells, move the
 * guide on and report idle or finished play. The guide is remembered by the name of its looping
 * transition, so a repeated check does not restart it. Blinking runs on a timer of its own, which
 * steps through a frame table for the cells listed in _lstBlinkPoints until StopBlink clears them.
 */
#include "games/colorfill/view/ColorFillWindow.h"

#include "UI/ColorFill/BottomAreaFrame.h"
#include "UI/ColorFill/ColorFillFrame.h"
#include "UI/ColorFill/ColorFillPlayFrame.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "framework/time/TimeManager.h"
#include "games/colorfill/model/ArrowSides.h"
#include "games/colorfill/view/UIColorGridRender.h"
#include "lobby/flow/LobbyUtils.h"
#include "platform/store_ads/AdLabor.h"

namespace mirvel::colorfill {
namespace {

using UI::ColorFill::UIColorFillFrame;
using UI::ColorFill::UIColorGridRender;

constexpr float LARGEST_SCALE = 0.8f;
// The marks are introduced in the first two modes.
constexpr int LAST_LEVEL_WITH_HELP = 2;

constexpr float IDLE_SECONDS_BEFORE_BLINK = 3;
constexpr float BLINK_STEP_SECONDS = 0.08f;
constexpr std::array BLINK_FRAMES{1, 2, 3, 3, 2, 1};
// Several snakes blink faster than one, but never so fast that their eyes are not seen shut.
constexpr int MOST_BLINK_FRAMES_PER_STEP = 3;

// Steps count from 1.
int GetBlinkFrame(int step) {
    // Steps 1 to 6 give frames 1, 2, 3, 3, 2, 1; the clamp keeps any other step inside the table.
    return BLINK_FRAMES[std::clamp<int>(step, 1, BLINK_FRAMES.size()) - 1];
}

// The page of ctrlHelp that explains the level's most advanced piece.
std::string_view HelpPageFor(const LevelData& level) {
    const auto isBent = [](const Arrow& arrow) { return ArrowSides::Of(arrow.dir).entry.has_value(); };
    // The tests run from the most advanced piece down, so a level with both locks and arrows gets
    // the "lock" page.
    if (level.level > LAST_LEVEL_WITH_HELP)
        return "none";
    if (!ItemsOf(level.lstLocks).empty())
        return "lock";
    // The list is dereferenced only once ItemsOf has found something in it.
    if (!ItemsOf(level.lstArrowList).empty())
        return std::ranges::any_of(*level.lstArrowList, isBent) ? "bend" : "arrow";
    return ItemsOf(level.lstLimitNumList).empty() ? "fill" : "limit";
}

} // namespace

void ColorFillWindow::OnInit() {
    PathWindow::OnInit();
    UIColorFillFrame* frame = content<UIColorFillFrame>();
    // Must be set before StartPlay, which calls CheckGuide, and that looks up transitions on this
    // frame.
    _frmPlay = frame->frmPlay;
    _frmPlay->ctrlHelp->SetSelectedPage(HelpPageFor(_colorFillModel.levelData));
    StartPlay({.list = _frmPlay->ListGrid,
               .card = _frmPlay->card,
               .scaled = _frmPlay->ListGrid,
               .cellSize = ColorFillDefine::ColorFillSize,
               .largestScale = LARGEST_SCALE},
              *frame->bottomAreaFrame);
}

void ColorFillWindow::SetGridColor(const PointStruct& point) {
    board().cell<UIColorGridRender>(point.idx).ShowInPlay(point, _colorFillTool);
}

void ColorFillWindow::CheckGuide() {
    const ColorFillGuideStruct* step = _colorFillTool.CheckGuide();
    const std::optional<std::string> wanted = step ? std::optional(step->guideTranslation) : std::nullopt;
    // This runs after each painted cell, so an unchanged guide is left looping instead of jumping
    // back to its start.
    if (wanted == _guideTransition)
        return;
    // Stops the hand by its old name, so it has to come before the name is replaced.
    StopCurrGuide();
    _guideTransition = wanted;
    if (!wanted)
        return;
    // An unknown name stays stored, so the error is not logged again until the guide asks for
    // something else.
    if (Transition* hand = _frmPlay->GetTransition(*wanted))
        hand->PlayEndlessly();
    else
        Log::Error("@ColorFillWindow the guide names the unknown transition {}", *wanted);
}

void ColorFillWindow::StopCurrGuide() {
    if (Transition* hand = _guideTransition ? _frmPlay->GetTransition(*_guideTransition) : nullptr)
        hand->Stop();
}

bool ColorFillWindow::OnClickTip() {
    if (!_colorFillTool.OnClickHint())
        return false;
    PlaySound("move");
    // Every snake longer than one cell shakes, not just the hinted one.
    for (const auto& [colour, path] : _colorFillModel.lstColorPoint) {
        if (path.size() > 1)
            board().Shake4Snake(path);
    }
    ShowProgress();
    return true;
}

// Unlike the other games, it leaves what lies above the board, such as a hint's effect, to close by itself.
void ColorFillWindow::OnClickHome() {
    WindowManager::Close(WindowId::COLORFILL_MAIN);
    LobbyUtils::GoToLobby();
    AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT, true);
}

void ColorFillWindow::OnLevelCompletedHandle() {
    // The base class locks touches and stops following the finger before the blinking starts.
    PathWindow::OnLevelCompletedHandle();
    AllColorBlink();
}

void ColorFillWindow::OnFingerActive() {
    _lastBlinkTime = Time::now();
}

void ColorFillWindow::SelectBlinkPoint() {
    if (Time::now() - _lastBlinkTime < IDLE_SECONDS_BEFORE_BLINK)
        return;
    // Only the first incomplete colour in tip order blinks.
    for (const ColorType colour : _colorFillModel.lstTipOrder) {
        if (!_colorFillModel.IsColorComplete(colour))
            return StartBlink({colour});
    }
}

void ColorFillWindow::StartBlink(const std::vector<ColorType>& colours) {
    // Comes first because it empties the list that the loop below fills.
    StopBlink();
    // The last cell of a path carries the face. Each colour needs a path with at least one cell,
    // or back() has nothing to return.
    for (const ColorType colour : colours)
        _lstBlinkPoints.push_back(_colorFillModel.lstColorPoint[colour].back()->idx);
    TimeManager::Add(BLINK_STEP_SECONDS, {this, &ColorFillWindow::OnBlinkHandler}, true);
}

void ColorFillWindow::OnBlinkHandler() {
    // One snake moves one frame per tick and stops on the seventh. Two show frames 2, 3, 1. Three
    // or more show 3 and then 1, and stop on the third tick.
    _effectCount += std::min(static_cast<int>(_lstBlinkPoints.size()), MOST_BLINK_FRAMES_PER_STEP);
    // The count stays 0 only when no cell was listed; stopping then keeps the timer from ticking
    // for nothing.
    if (_effectCount == 0 || _effectCount > std::ssize(BLINK_FRAMES))
        return StopBlink();
    ShowBlinkFrame(GetBlinkFrame(_effectCount));
}

void ColorFillWindow::StopBlink() {
    TimeManager::Remove({this, &ColorFillWindow::OnBlinkHandler}, true);
    // Opens the eyes while the cells are still listed; after the clear there would be nothing to
    // loop over.
    ShowBlinkFrame(0);
    _lstBlinkPoints.clear();
    _effectCount = 0;
    _lastBlinkTime = Time::now();
}

void ColorFillWindow::ShowBlinkFrame(int frame) {
    for (const int index : _lstBlinkPoints)
        board().cell<UIColorGridRender>(index).ShowBlink(_colorFillModel.lstGridPoint[index].colorType, frame);
}

} // namespace mirvel::colorfill
