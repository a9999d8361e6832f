/*
 * Sells the products of one table and applies what each row grants. The constructor subscribes to
 * the store events, and Init restores the saved flags and registers the products. DoIapPurchase
 * only starts a purchase; the result arrives later as an event, which runs Grant, marks the player
 * as a buyer and then announces the purchase. The no-ads and buyer flags live in memory and in
 * Prefs, and their setters send a message only on a change.
 */
#include "progression/model/store/IAPCenter.h"

#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/text/GameText.h"
#include "framework/time/TimeTool.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/CharModel.h"
#include "progression/model/OfferReward.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

constexpr uint32_t SPEC_GOODS_PAUSE_SECONDS = 24 * 60 * 60;

struct Product {
    std::string_view id;
    int coins; // Products with coins are consumable.
    bool removesAds;
    float price; // As reported to analytics.
};

// In the order of registration.
constexpr Product PRODUCTS[] = {
    {IAPProduceId::GOLD_120, 120, false, 0.99f},      {IAPProduceId::GOLD_660, 660, true, 4.99f},
    {IAPProduceId::GOLD_1440, 1440, true, 9.99f},     {IAPProduceId::GOLD_3120, 3120, true, 19.99f},
    {IAPProduceId::GOLD_360, 360, true, 2.99f},       {IAPProduceId::GOLD_GIFT_660, 660, true, 2.99f},
    {IAPProduceId::GOLD_GIFT_6601, 660, true, 1.99f}, {IAPProduceId::REMOVE_ADS, 0, true, 2.99f},
    {IAPProduceId::REMOVE_ADS1, 0, true, 1.99f},
};

} // namespace

IAPCenter& IAPCenter::inst() {
    static IAPCenter center;
    return center;
}

IAPCenter::IAPCenter() {
    ThirdSDK& sdk = ThirdSDK::inst();
    sdk.AddListener(THIRD_EVENT_TYPE::TET_IAP_PURCHASE, {this, &IAPCenter::OnIapPurchaseEvent});
    sdk.AddListener(THIRD_EVENT_TYPE::TET_IAP_PURCHASE_FAILED, {this, &IAPCenter::OnIapPurchaseFailedEvent});
}

void IAPCenter::Init() {
    _hasIAP = Prefs::GetInt(PrefsDef::HAS_IAP) == 1;
    SetIsNoAd(Prefs::GetInt(PrefsDef::HAS_BUY_NO_AD) == 1, true);
    isScored = Prefs::GetInt(PrefsDef::IS_SCORED) == 1;

    std::vector<std::string> consumables;
    std::vector<std::string> nonConsumables;
    // Coins alone decide the kind: GOLD_660 also removes ads but is consumable, while the two
    // products with 0 coins are not.
    for (const Product& product : PRODUCTS)
        (product.coins > 0 ? consumables : nonConsumables).emplace_back(product.id);
    ThirdSDK::inst().InitStorePurchase(consumables, nonConsumables, {});
}

void IAPCenter::DoIapPurchase(const std::string& productId) {
    ThirdSDK::inst().DoIapPurchase(productId);
}

void IAPCenter::Restore() {
    ThirdSDK::inst().Restore();
}

void IAPCenter::SetIsNoAd(bool value, bool isInit) {
    if (value == _isNoAd)
        return;
    _isNoAd = value;
    // Loading skips the write, as the value has just been read from Prefs, but still sends the
    // message when ads turn out to be off.
    if (!isInit)
        Prefs::SetInt(PrefsDef::HAS_BUY_NO_AD, value);
    Message::Send(MsgType::NO_AD_UPDATE);
}

void IAPCenter::SetHasIAP(bool value) {
    if (value == _hasIAP)
        return;
    _hasIAP = value;
    if (value)
        Prefs::SetInt(PrefsDef::HAS_IAP, 1);
    Message::Send(MsgType::IAP_UPDATE);
}

// The purchase's own analytics event reports these coins.
void IAPCenter::AddMoneyHandle(int num) {
    OfferReward(num, ObtainType::NONE);
}

void IAPCenter::TriggerSpecGoods(const std::string& triggerType) {
    CharModel& player = CharModel::inst();
    const uint32_t now = TimeTool::GetUtcSecond();
    // Exactly 86400 seconds after the last offer is still too early; 86401 is enough.
    if (now - player.lastSpecGoodsTriggerTime() <= SPEC_GOODS_PAUSE_SECONDS)
        return;
    // The time and the trigger are stored before the message goes out, so a listener that reads
    // them finds those of this offer.
    player.UpdateLastSpecGoodsTriggerTime(now, true);
    player.UpdateLastSpecGoodsTriggerId(triggerType, true);
    Message::Send(MsgType::ON_SPEC_GOODS_TRIGGER);
}

void IAPCenter::OnIapPurchaseEvent(const Payload& productId) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* id = std::any_cast<std::string>(&productId);
    if (!id)
        return Log::Error("@IAPCenter the purchase event carries no product id");
    // The grant comes before the message, so listeners to PROCESS_PURCHASE find the no-ads state
    // already updated.
    Grant(*id);
    SetHasIAP(true);
    Message::Send(MsgType::PROCESS_PURCHASE, *id);
}

void IAPCenter::Grant(const std::string& productId) {
    // The table is the one source for coins, ads and price. GOLD_660 gives 660 coins, turns ads
    // off and is reported at 4.99.
    const Product* product = std::ranges::find(PRODUCTS, productId, &Product::id);
    if (product == std::end(PRODUCTS))
        return Log::Error("unhandle product id:{}", productId);
    // Products that only remove ads have 0 coins, and this keeps them from offering an empty
    // reward.
    if (product->coins > 0)
        AddMoneyHandle(product->coins);
    if (product->removesAds)
        SetIsNoAd(true, false);
    GameAnalytics::inst().SendPurchaseEvent(productId, product->price, product->coins);
}

void IAPCenter::OnIapPurchaseFailedEvent() {
    Game::ShowConfirmWindow(GameText::IAP_FAIL_TIP(), nullptr);
}

} // namespace mirvel
