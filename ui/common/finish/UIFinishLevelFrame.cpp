/*
 * Animates from the values before the win to those CharModel holds now, so the experience must
 * have been added before ShowAddExpEffect is called. An unchanged level takes one fill; a changed
 * one fills the old bar, shows the level-up and fills the new bar from zero. The reward button
 * pays out the amount that ShowLevelUp stored.
 */
#include "ui/common/finish/UIFinishLevelFrame.h"

#include "UI/Common/FinishLevelPgb.h"
#include "engine/core/Format.h"
#include "platform/analytics/CoinReasons.h"
#include "progression/model/CharModel.h"
#include "progression/model/OfferReward.h"

namespace mirvel::UI::Common {
namespace {

constexpr float FILL_SECONDS = 0.5f;
constexpr float LEVEL_UP_PAUSE_SECONDS = 0.001f;

} // namespace

void UIFinishLevelFrame::ConstructFromXML() {
    UIFinishLevelFrameFields::ConstructFromXML();
    btnReward->onClick.Add({this, [this] { OfferReward(_rewardCoin, ObtainType::OT_LEVEL_UP); }});
}

void UIFinishLevelFrame::ShowAddExpEffect(int oldLevel, int oldExp, LevelUpCoins coins) {
    const CharModel& player = CharModel::inst();
    const CharLevelData* oldRow = player.GetLevelData(oldLevel);
    if (!oldRow)
        return;
    ShowLevel(oldLevel, oldExp);
    // Nothing was gained, so the bar just stands at its value.
    if (player.level() == oldLevel && player.exp() == oldExp)
        return;

    _seqAddExp = Sequence(this);
    if (player.level() == oldLevel) {
        _seqAddExp.Append(FillBar(oldExp, player.exp(), FILL_SECONDS));
        return;
    }
    // Both legs run at one speed, in points a second.
    const int rest = std::max(oldRow->exp - oldExp, 0);
    // With 30 points left in the old level and 20 in the new, the legs take 0.3 and 0.2 seconds.
    // The lower bound of 1 avoids dividing by zero when both are 0.
    const float firstLeg = FILL_SECONDS * rest / std::max(rest + player.exp(), 1);
    // The reward is that of the level just completed, not of the one reached; NotPaid makes it 0,
    // which hides the reward group.
    const int rewardCoin = coins == LevelUpCoins::Paid ? oldRow->rewardCoin : 0;
    _seqAddExp.Append(FillBar(oldExp, oldRow->exp, firstLeg))
        .AppendCallback({this, [this, rewardCoin] { ShowLevelUp(rewardCoin); }})
        .AppendInterval(LEVEL_UP_PAUSE_SECONDS)
        .Append(FillBar(0, player.exp(), FILL_SECONDS - firstLeg));
}

void UIFinishLevelFrame::ShowLevel(int level, int exp) {
    txtLevel->SetText(std::to_string(level));
    // A level without a row keeps the bar's previous maximum.
    if (const CharLevelData* row = CharModel::inst().GetLevelData(level))
        pgbLevel->SetMax(row->exp);
    pgbLevel->SetValue(exp);
}

void UIFinishLevelFrame::ShowLevelUp(int rewardCoin) {
    // Resets the bar to zero under the new level's maximum before the second leg runs.
    ShowLevel(CharModel::inst().level(), 0);
    _rewardCoin = rewardCoin;
    txtRewardCoin->SetText(Format("+{0}", rewardCoin));
    groupReward->SetActive(rewardCoin > 0);
    tLevelUp->Play();
}

Tween UIFinishLevelFrame::FillBar(int from, int to, float seconds) {
    return Tween::Value<float>(this, from, to, {.seconds = seconds, .ease = Ease::Linear},
                               [this](float exp) { pgbLevel->SetValue(exp); });
}

} // namespace mirvel::UI::Common
