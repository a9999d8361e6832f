/*
 * Drives the play scene's panels from the level that GameControllers holds. Going into a level,
 * opening its hint and winning each switch to one panel, and the first two then fetch the texts
 * that panel shows. The level is read afresh at each call, so it has to be set before the call.
 * The question is a widget that a level may also use as a prop, so winning puts it back in order.
 */
#include "teaser/play/UiControllers.h"

#include "engine/graphics/Canvas.h"
#include "platform/ads/ADManager.h"
#include "teaser/play/GameControllers.h"
#include "teaser/play/QuestionManagers.h"
#include "teaser/text/FileControl.h"
#include "teaser/text/Localizator.h"

namespace mirvel::teaser {
namespace {

constexpr Vec2 COUNT_LABEL_SIZE{60, 60};
constexpr float COUNT_LABEL_RIM = 4;

// Levels count from zero in _level but from one on screen and in the text lookups: _level 0 asks
// for question 1.
int LevelNumber() {
    return GameControllers::Instance->_level + 1;
}

} // namespace

CountLabel& CountLabel::Create(SceneObject& panel, int number) {
    auto& label = widgets::Create<CountLabel>(panel, fmt::format("Count{}", number), {.size = COUNT_LABEL_SIZE});
    label.text = std::to_string(number);
    label.color = "white";
    label.style.size = 34;
    label.object().SetActive(false);
    return label;
}

void CountLabel::ShowAt(Vec2 world) {
    object().SetPosition(ToScreen(world));
    object().SetActive(true);
}

void CountLabel::DrawBox(Canvas& canvas, const Rect& box) {
    if (text.empty())
        return;
    // Corner radii of half the width make discs: a box 60 wide gets 30, and the white one behind
    // it 34, which leaves a rim of 4.
    canvas.FillRect(box.Grown(COUNT_LABEL_RIM), Color::White(), box.width / 2 + COUNT_LABEL_RIM);
    canvas.FillRect(box, Paint("navy").color(), box.width / 2);
    Text::DrawBox(canvas, box);
}

void UiControllers::UI_OnGamePlay() {
    ADManager::ShowCustom(ADTag::InterViewAD, false);
    ShowOnly(_panelGamePlay);
    txt_Level->text = Localizator::GetLoc("Lv:") + std::to_string(LevelNumber());
    txt_Question->text = FileControl::Instance->GetQuestion(LevelNumber());
    HideTextShowCountNum();
}

void UiControllers::UI_OnShowTips() {
    ShowOnly(_panelTips);
    txt_Tips->text = FileControl::Instance->GetTips(LevelNumber());
}

void UiControllers::UI_OnCloseTips() {
    ShowOnly(_panelGamePlay);
}

void UiControllers::UI_OnCompleteLv() {
    ADManager::ShowCustom(ADTag::WinAD, false);
    ShowOnly(_panelCompleteLv);
    CanDrag_TxtQuestion(false);
}

void UiControllers::ShowOnly(const SceneObject* panel) {
    // Panels are compared by address, so a panel that is none of these three would leave all of
    // them hidden.
    for (SceneObject* each : {_panelGamePlay, _panelTips, _panelCompleteLv})
        each->SetActive(each == panel);
}

void UiControllers::HideTextShowCountNum() {
    for (const auto& label : _arrTextShowCountNum)
        label->object().SetActive(false);
}

void UiControllers::CanDrag_TxtQuestion(bool can) {
    txt_Question->takesPointer = can;
    if (can)
        return;
    SceneObject& question = txt_Question->object();
    // The position is not put back here, so a dragged question stays where it was dropped.
    question.localScale = {1, 1};
    question.localRotation = 0;
    question.SetActive(true);
}

// Both go together, because QuestionManagers can only judge a press that the text takes. While it
// takes the pointer, the text can be dragged as well.
void UiControllers::CheckClickUiRight(bool bo) {
    txt_Question->takesPointer = bo;
    txt_Question->object().Get<QuestionManagers>()->_isRight = bo;
}

} // namespace mirvel::teaser
