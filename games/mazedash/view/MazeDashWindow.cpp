/*
 * Runs a stage on screen: it turns a swipe, or the next answer of a hint, into a planned move and
 * plays that move out over the frames. InputHandle has the move planned and gives the players
 * their first step, OnUpdate advances them through ShowDash, and the last one to stop calls
 * EndSwipe, which checks for a win and starts the timer for a hint's next swipe. _lstMoveDistance
 * links these stages: a player has a value there while it dashes and none at rest, and new input
 * is dropped until all are at rest.
 */
#include "games/mazedash/view/MazeDashWindow.h"

#include "UI/MazeDash/MazeDashFrame.h"
#include "engine/loop/Time.h"
#include "framework/config/PrefsDef.h"
#include "framework/sound/SoundTool.h"
#include "framework/time/TimeManager.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"
#include "games/mazedash/model/MazeDashPlayTool.h"
#include "games/mazedash/view/MazeDashBoardView.h"
#include "lobby/flow/GamePlayMonitor.h"
#include "platform/store_ads/AdLabor.h"
#include "ui/toolkit/motion/SwipeGesture.h"

namespace mirvel::mazedash {
namespace {

constexpr float SWIPE_DISTANCE = 30;
constexpr float HINT_PAUSE_SECONDS = 0.1f;
// A step that rounding leaves a hair short still counts.
constexpr float WHOLE_STEP = 0.999f;
// The items are introduced in the first two modes.
constexpr int LAST_MODE_WITH_HELP = 2;
// Indexed by the number of a MazeDashDirection, so the order must follow that enum.
constexpr std::array LST_SHAKE_TRANSITION_NAME{"shake_right", "shake_down", "shake_left", "shake_up"};

MazeDashModel& Model() {
    return MazeDashModel::inst();
}

void PlaySound(std::string_view name) {
    SoundTool::inst().PlaySoundEffect(fmt::format("{}{}", MazeDashDefine::MAZE_DASH_SOUND, name));
}

MazeDashDirection DirectionOf(Vec2 travel) {
    using enum MazeDashDirection;
    // The longer axis wins, and a tie counts as vertical: (-40, 10) is left, while (20, 20) is
    // down, as y grows downwards.
    if (std::abs(travel.x) > std::abs(travel.y))
        return travel.x < 0 ? LEFT : RIGHT;
    return travel.y < 0 ? UP : DOWN;
}

// The page of ctrlHelp that explains the stage's most advanced item; the pages are in the order of the item ids.
int HelpPageFor(const MazeDashLevelData& stage) {
    // Page 0 stands for no help, and a stage without items or beyond the modes with help gets it.
    int newest = 0;
    for (const auto& [cell, item] : stage.dicItemData)
        newest = std::max(newest, static_cast<int>(item.itemId));
    const bool isExplained = stage.mode <= LAST_MODE_WITH_HELP && newest <= ToInt(MazeDashItemKind::LOCK);
    return isExplained ? newest : 0;
}

} // namespace

MazeDashWindow::MazeDashWindow() = default;
// Defined here, where the board view and the gesture are complete types, as the destruction of a
// unique_ptr needs.
MazeDashWindow::~MazeDashWindow() = default;

void MazeDashWindow::OnInit() {
    PlayWindow::OnInit();
    _frmMazeDash = content<UI::MazeDash::UIMazeDashFrame>();
    _frmMazeDash->ctrlColor->SetSelectedIndex(Model().levelData.playerColorIndex);
    _frmMazeDash->ctrlHelp->SetSelectedIndex(HelpPageFor(Model().levelData));
    _frmMazeDash->frmGuide2->prefsKey = PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE;
    // The board view reads the model as it is built, so the stage must be loaded before the window
    // opens.
    _board = std::make_unique<MazeDashBoardView>(*_frmMazeDash->frmContent->frmPlay);
    _lstMoveDistance.resize(Model().lstPlayerModel.size());

    _swipeGesture = std::make_unique<SwipeGesture>(*_frmMazeDash);
    _swipeGesture->actionDistance = SWIPE_DISTANCE;
    _swipeGesture->onAction.Add({this, &MazeDashWindow::OnSwipeGesture});
    WireBottomBar(*_frmMazeDash->frmBottom);
    _frmMazeDash->frmBottom->comAdTips->onClick.Add({this, [this] { _frmMazeDash->frmGuide2->CountPress(); }});

    _frmMazeDash->ruping->Play({this, &MazeDashWindow::RefreshGuide});
    GamePlayMonitor::GameStart();
}

// An empty entry means a player at rest. ShowDash clears its player's entry before it asks, so the
// last one to stop gets true.
bool MazeDashWindow::AllMoveComplete() const {
    return std::ranges::none_of(_lstMoveDistance, &std::optional<float>::has_value);
}

void MazeDashWindow::OnSwipeGesture() {
    // Between a hint's swipes the board is still the hint's.
    if (Model().tipStepCount == 0)
        InputHandle(DirectionOf(_swipeGesture->travel()));
}

void MazeDashWindow::TryAutoInput() {
    // The answer is read but not removed here. This runs again after each swipe, until the hint's
    // steps or its answers run out.
    if (Model().tipStepCount > 0 && !Model().staAnswer.empty())
        InputHandle(Model().staAnswer.front());
}

void MazeDashWindow::InputHandle(MazeDashDirection direction) {
    // A swipe during a dash is dropped, not queued.
    if (!AllMoveComplete() || isGameEnd())
        return;
    _currOperation = direction;
    // A move that fails to plan is still played: the distances are filled all the same, so the
    // next update finds no plan, ends the swipe and shakes the head.
    PlaySound(MazeDashPlayTool::PlanSwipe(direction) ? "move" : "move_fail");
    // The first step shows at once.
    std::ranges::fill(_lstMoveDistance, 1.0f);
}

void MazeDashWindow::OnUpdate() {
    PlayWindow::OnUpdate();
    for (size_t player = 0; player < _lstMoveDistance.size(); ++player) {
        if (_lstMoveDistance[player])
            ShowDash(player);
    }
}

void MazeDashWindow::ShowDash(size_t index) {
    MazeDashPlayerModel& player = Model().lstPlayerModel[index];
    std::optional<float>& steps = _lstMoveDistance[index];
    // The value is the number of steps owed, and a fraction carries over to the next frame. At 10
    // steps a second, a frame of 0.25 seconds adds 2.5: two steps are taken and 0.5 stays. A slow
    // frame thus catches up by several cells at once.
    for (*steps += player.speed * Time::delta(); *steps >= WHOLE_STEP; --*steps) {
        if (MazeDashPlayTool::ReachHead(player)) {
            // This cancels the decrement at the end of the pass.
            ++*steps; // A jump takes no time.
            _board->RefreshTransferEffect();
        }
        _board->ShowItemsGoing();
        if (!player.HasPlan()) {
            // After this the method must return, as the loop's decrement would read an empty
            // value.
            steps.reset();
            if (AllMoveComplete())
                EndSwipe(index);
            return;
        }
        MazeDashPlayTool::AdvanceHead(player);
        _board->RefreshPlayer(index);
    }
}

void MazeDashWindow::EndSwipe(size_t lastPlayer) {
    _board->ShakeHead(lastPlayer);
    _frmMazeDash->GetTransition(LST_SHAKE_TRANSITION_NAME[ToInt(Model().lstPlayerModel.front().direction)])->Play();
    if (MazeDashModelTool::IsGameEnd()) {
        _frmMazeDash->SetTouchable(false);
        _frmMazeDash->tFinish->Play();
        PlaySound("finish");
        BookWin();
    } else {
        // The check comes before FinishSwipe, so it sees the board as the dash left it.
        CheckFailGuide();
    }
    // FinishSwipe gets the number of swipes before this one, and its result tells whether the
    // guide has to be drawn again.
    if (MazeDashPlayTool::FinishSwipe(_currOperation, _operationCount++))
        RefreshGuide();
    RefreshTipButton();
    // The timer starts after a player's own swipe too; TryAutoInput then finds no hint and does
    // nothing.
    TimeManager::Add(HINT_PAUSE_SECONDS, {this, &MazeDashWindow::TryAutoInput});
}

bool MazeDashWindow::OnClickTip() {
    // While a hint runs, a second press is refused with false and changes nothing.
    if (Model().tipStepCount > 0)
        return false;
    MazeDashPlayTool::StartHint();
    // This must come before TryAutoInput: it clears a dash that was under way, and InputHandle
    // would otherwise drop the hint's first swipe.
    RefreshView();
    TryAutoInput();
    PlaySound("use_tip");
    return true;
}

void MazeDashWindow::OnClickReset() {
    MazeDashPlayTool::Restart();
    RefreshView();
    _frmMazeDash->chongzhi->Play();
    _frmMazeDash->frmGuide2->CountPress(MazeDashDefine::RESET_GUIDE_COUNT);
    PlaySound("reset");
    // This game's analytics count each restart twice.
    GamePlayMonitor::ResetOnce();
    GamePlayMonitor::ResetOnce();
    AdLabor::ShowResetInsert();
    // The count is read after CountPress, so it takes this press into account.
    if (_frmMazeDash->frmGuide2->count() >= MazeDashDefine::RESET_GUIDE_COUNT)
        AddRouletteTryCount();
}

void MazeDashWindow::RefreshView() {
    // Drops a dash halfway without EndSwipe, since the model has already been set to a new state.
    std::ranges::fill(_lstMoveDistance, std::optional<float>());
    _operationCount = Model().standardOperationCount;
    _board->RefreshView();
    RefreshGuide();
    RefreshTipButton();
}

void MazeDashWindow::RefreshGuide() {
    // The old animation repeats without end, so it has to be stopped before its pointer is
    // replaced.
    if (_currGuideTransition)
        _currGuideTransition->Stop();
    const std::vector<MazeDashGuideData>* steps = Model().configData.dicGuide.Find(Model().levelData.Key());
    MazeDashGuideData step;
    // With two steps, guideStep 0 and 1 show their own text and hand movement. At 2 the text of
    // the last step stays, while the transition id falls back to its default.
    if (steps && Model().guideStep < std::ssize(*steps))
        step = (*steps)[Model().guideStep];
    else if (steps && !steps->empty())
        step.guideTextId = steps->back().guideTextId;

    _frmMazeDash->ctrlGuide->SetSelectedIndex(step.guideTextId);
    _currGuideTransition = _frmMazeDash->GetTransition(fmt::format("tGuide{}", step.guideTransitionId));
    // A step whose transition does not exist shows its text without the hand.
    _frmMazeDash->imgHand->SetVisible(_currGuideTransition != nullptr);
    if (_currGuideTransition)
        _currGuideTransition->PlayEndlessly();
}

void MazeDashWindow::RefreshTipButton() {
    // The same condition under which OnClickTip accepts a press.
    _frmMazeDash->frmBottom->comAdTips->SetEnabled(Model().tipStepCount == 0);
}

void MazeDashWindow::CheckFailGuide() {
    // Once the guide is retired, the search for a way on is not run at all.
    if (!_frmMazeDash->frmGuide2->isRetired() && MazeDashPlayTool::IsStuck())
        _frmMazeDash->frmGuide2->Show();
}

} // namespace mirvel::mazedash
