#pragma once

#include <string>

#include "framework/messaging/EventBus.h"
#include "progression/model/store/IAPProduceId.h"

namespace mirvel {

// Registers the products with the store and turns its answers into coins and the no-ads state.
class IAPCenter : public Owner {
public:
    static IAPCenter& inst();

    void Init();
    void DoIapPurchase(const std::string& productId);
    void Restore();

    bool isNoAd() const { return _isNoAd; }
    // With isInit the value comes from the save and is not written back.
    void SetIsNoAd(bool value, bool isInit);
    // The player has bought something at some time.
    bool hasIAP() const { return _hasIAP; }
    void SetHasIAP(bool value);

    void AddMoneyHandle(int num);
    // Raises the special offer, at most once in 24 hours.
    void TriggerSpecGoods(const std::string& triggerType);

    bool isScored = false; // The player has rated the app.
    bool InternetAvailable = false;

private:
    IAPCenter();

    void OnIapPurchaseEvent(const Payload& productId);
    void OnIapPurchaseFailedEvent();
    void Grant(const std::string& productId);

    bool _hasIAP = false;
    bool _isNoAd = false;
};

} // namespace mirvel
