/*
 * Shows one point of the board: its type, its place, its hint numbers and its effects. InitPosData
 * looks up which steps of the answer fall on this point, and all hint display builds on that list.
 * ActiveTip reveals a step and, from the second one on, asks by message for the timer that calls
 * SwapTip. Hit effects live in a wrapper until their own message reports that they have ended.
 */
#include "games/one_stroke/line/UIOneLinePoint.h"

#include "UI/OneLine/PointFrame.h"
#include "UI/OneLine/TipEffect.h"
#include "engine/core/Log.h"
#include "framework/messaging/Message.h"
#include "framework/sound/SoundTool.h"
#include "games/one_stroke/line/OneLineAsset.h"
#include "games/one_stroke/model/line/OneLineModel.h"

namespace mirvel::UI::OneLine {

using namespace one_stroke;

namespace {

constexpr const char* TIP_SOUND = "Sound/OneLine/show_tip";
constexpr int BENEATH_THE_DOT = 0;

} // namespace

void UIOneLinePoint::ConstructFromXML() {
    UIOneLinePointFields::ConstructFromXML();
    Message::AddListener(MsgType::OL_HIT_EFFECT_COMPLETE, {this, &UIOneLinePoint::OnHitComplete});
}

void UIOneLinePoint::Dispose() {
    // The effects hang in effectHolder, so they are let go before the base class takes the view
    // apart.
    _blowWrapper.reset();
    _finishWrapper.reset();
    UIOneLinePointFields::Dispose();
}

void UIOneLinePoint::InitPosData(int index, Vec3 ptPos, PointType pointType) {
    ptIndex = index;
    unitPos = ptPos;
    name = fmt::format("point{}", index);
    InitTipStep();
    // The level gives the centre, while the view is placed by its corner, so a centre at 100 puts
    // the corner at 57.
    SetPosition(LevelToUi(ptPos) - RADIUS);
    ctrlPointType->SetSelectedIndex(ToInt(pointType));
    frmDot->ctrlPointType->SetSelectedIndex(ToInt(pointType));
}

void UIOneLinePoint::InitTipStep() {
    const std::vector<int>& answer = OneLineModel::inst().pathData().lstResultPath;
    if (answer.empty())
        Log::Error("stage don't have a result data!");
    _lstTipStep.clear();
    // Steps are added in rising order, which the binary searches in ActiveTip and UpdateTipState
    // rely on. For the answer 4, 7, 4, point 4 gets the steps 1 and 3, and point 7 gets 2.
    for (int step = 1; step <= std::ssize(answer); ++step) {
        if (answer[step - 1] == ptIndex)
            _lstTipStep.push_back(step);
    }
}

void UIOneLinePoint::SetFirstPoint(bool isBeginPoint) {
    cFirst->SetSelectedPage(isBeginPoint ? "YES" : "NO");
}

void UIOneLinePoint::ActiveTip(int curStep) {
    ShowTipEffect();
    _maxTipStep = std::max(_maxTipStep, curStep);
    SetTipStep(curStep);
    // Counts this point's steps up to the highest one revealed. With steps 1, 3 and 6 and a
    // maximum of 3, upper_bound stops at the 6 and the count is 2.
    _activeCount = static_cast<int>(std::ranges::upper_bound(_lstTipStep, _maxTipStep) - _lstTipStep.begin());
    if (_activeCount > 1)
        Message::Send(MsgType::OL_POINT_MAX_TIP_UPDATE, _activeCount);
}

void UIOneLinePoint::SetTipStep(int tipStep) {
    txtHint->SetText(tipStep == 1 ? "S" : std::to_string(tipStep));
    txtHint->SetVisible(true);
    txtFirstPoint->SetVisible(false);
    frmDot->imgIcon->SetVisible(false);
}

void UIOneLinePoint::SwapTip() {
    if (_activeCount < 2)
        return;
    // Goes round the revealed steps only, so a step that no hint has reached yet does not show.
    _curTipIndex = (_curTipIndex + 1) % _activeCount;
    SetTipStep(_lstTipStep[_curTipIndex]);
}

void UIOneLinePoint::UpdateTipState(int stepForTip) {
    if (std::ranges::binary_search(_lstTipStep, stepForTip))
        ShowNextTipEffect();
    else
        HideNextTipEffect();
}

void UIOneLinePoint::ShowNextTipEffect() {
    // Created on first need and kept, because the pulse moves on and off with each step of the
    // stroke.
    if (!_nextTipEffect) {
        _nextTipEffect = AddChild(UITipEffect::CreateInstance(), BENEATH_THE_DOT);
        _nextTipEffect->name = "nextTip";
    }
    _nextTipEffect->SetVisible(true);
    if (!_nextTipEffect->scaleEffect->playing())
        _nextTipEffect->scaleEffect->PlayEndlessly();
}

void UIOneLinePoint::HideNextTipEffect() {
    if (!_nextTipEffect)
        return;
    _nextTipEffect->SetVisible(false);
    _nextTipEffect->scaleEffect->Stop();
}

void UIOneLinePoint::ShowTipEffect() {
    UITipEffect* effect = AddChild(UITipEffect::CreateInstance(), BENEATH_THE_DOT);
    // Each reveal has an effect of its own, which removes itself when its animation ends.
    effect->scaleEffect->Play(Action{effect, &UITipEffect::Dispose});
    tHit->Play();
    SoundTool::inst().PlaySoundEffect(TIP_SOUND);
}

void UIOneLinePoint::ShowHitEffect() {
    tHit->Play();
    if (const Template::Ref& asset = OneLineAsset::inst().blowAsset) {
        SceneObject& effect = asset->Instantiate();
        // The proxy sends this index back at the end, and OnHitComplete uses it to find the point
        // that owns the effect.
        effect.Get<HitEffectProxy>()->pointIndex = ptIndex;
        _blowWrapper.emplace(*effectHolder, effect);
    }
}

void UIOneLinePoint::ShowFinishEffect() {
    if (const Template::Ref& asset = OneLineAsset::inst().finishAsset)
        _finishWrapper.emplace(*effectHolder, asset->Instantiate());
}

void UIOneLinePoint::OnHitComplete(const std::any& pointIndex) {
    // The message reaches every point on the board, so each one reacts to its own index only.
    if (std::any_cast<int>(pointIndex) == ptIndex)
        _blowWrapper.reset();
}

} // namespace mirvel::UI::OneLine
