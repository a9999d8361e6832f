/*
 * Keeps the labels in step with CharModel, which announces changes through GOLDEN_UPDATE. Both
 * animated and direct updates end in Show, so _curGold is the number on display, even halfway
 * through a count.
 */
#include "ui/common/coins/UICoinCom.h"

#include "framework/config/DiffConfig.h"
#include "framework/windows/WindowManager.h"
#include "progression/model/CharModel.h"

namespace mirvel::UI::Common {
namespace {

constexpr TweenOptions COUNT_UP{.seconds = 0.5f, .delay = 1, .unscaled = true};

} // namespace

void UICoinCom::ConstructFromResource() {
    UICoinComFields::ConstructFromResource();
    InitView();
    CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, {this, &UICoinCom::OnGoldenUpdate});
    UpdateCoin(CharModel::inst().gold(), false);
}

void UICoinCom::InitView() {
    if (!DiffConfig::usePurchase())
        btnAddCoin->ctrlAdd->SetSelectedPage("plain");
}

void UICoinCom::UpdateCoin(int gold, bool useAni) {
    // A count still running would go on writing its own numbers over the new ones.
    ReleaseTweenGold();
    if (useAni)
        _tweenGold = Tween::Value(this, _curGold, gold, COUNT_UP, [this](int counted) { Show(counted); });
    else
        Show(gold);
}

void UICoinCom::OnGoldenUpdate() {
    const int gold = CharModel::inst().gold();
    // Compared with the number on display: if a count from 100 to 200 has reached 130 and the
    // balance drops to 150, it counts up from 130.
    UpdateCoin(gold, gold > _curGold);
}

void UICoinCom::OnAddClick() {
    if (DiffConfig::usePurchase())
        WindowManager::Open(WindowId::PURCHASE);
}

void UICoinCom::Show(int gold) {
    _curGold = gold;
    lblCoin->SetText(std::to_string(gold));
    lblCoin2->SetText(lblCoin->text());
}

} // namespace mirvel::UI::Common
