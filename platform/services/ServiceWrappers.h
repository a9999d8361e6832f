#pragma once

#include "platform/services/ThirdSDK.h"

// One wrapper per outside service: where a store build would put each service's calls, behind ThirdSDK.
// With no service present the facade calls none of them, and they keep no more than their settings.
namespace mirvel::ThirdInnerSdk {

using Text = ThirdSDK::Text;

template <class Self>
struct Wrapper {
    static Self& inst() {
        static Self instance;
        return instance;
    }
};

struct PurchaseManager : Wrapper<PurchaseManager> {
    void Init() {}
    void OnActive() {}
    void InitStorePurchase(ThirdSDK::ProductIds, ThirdSDK::ProductIds, ThirdSDK::ProductIds) {}
    void DoIapPurchase(Text /*productId*/) {}
    void Restore() {}
    std::string GetIapPrice(Text /*productId*/) const { return ThirdSDK::UNKNOWN_PRICE; }
};

struct FabricManager : Wrapper<FabricManager> {
    void RecordException(Text /*name*/, Text /*reason*/, Text /*stackTrace*/) {}
};

struct BuglyManager : Wrapper<BuglyManager> {
    void SetConfig(Text /*appId*/) {}
    void RecordException(Text /*name*/, Text /*reason*/, Text /*stackTrace*/) {}
};

struct CommonManager : Wrapper<CommonManager> {
    std::optional<std::string> GetCurCountryCode() const { return std::nullopt; }
    std::optional<std::string> GetCurFixedCountryCode() const { return std::nullopt; }
};

struct Database : Wrapper<Database> {
    bool Available() const { return false; }
    void Init() {}
    void SetUserId(Text /*userId*/) {}
    void SaveUserData(const ServiceValues& /*data*/, bool /*deleteFirst*/) {}
    void SaveData(Text /*path*/, const ServiceValues& /*data*/) {}
    void GetData(Text /*path*/) {}
};

class RemoteConfig : public Wrapper<RemoteConfig> {
public:
    void Init() { _hasFirebaseInit = true; }
    void FetchRemoteConfig() { _hasFetch = true; }
    void FetchCfgComplete() {}
    void AddRemoteConfig(Text key, const ServiceValue& value) { _dictDef.Add(key, value); }
    void SetRemoteConfig(ServiceValues defaults) { _dictDef = std::move(defaults); }
    ServiceValue GetRemoteConfigValue(Text /*key*/) const { return {}; }

private:
    ServiceValues _dictDef;
    bool _hasFirebaseInit = false;
    bool _hasFetch = false;
};

struct TGManager : Wrapper<TGManager> {
    void SetConfig(Text /*appId*/, Text /*url*/) {}
    void SendAnalyticsEvent(Text /*name*/, const ServiceValues& /*values*/) {}
};

struct AppsFlyerManager : Wrapper<AppsFlyerManager> {
    void SetConfig(Text /*key*/, Text /*appId*/) {}
    void SetCheckEventCallback(const CheckSendAnalyticsEventCallback& /*filter*/) {}
    void SendAnalyticsEvent(Text /*name*/, const ServiceValues& /*values*/) {}
};

struct KochavaManager : Wrapper<KochavaManager> {
    std::string appGuid;
    bool initialised = false;

    void Init() { initialised = !appGuid.empty(); }
    void SendAnalyticsEvent(Text /*name*/, const ServiceValues& /*values*/) {}
};

struct UMengManager : Wrapper<UMengManager> {
    std::string appKey;
    std::string channel;
    bool initialised = false;

    void Init() {
        initialised = !appKey.empty() && !channel.empty();
        if (initialised)
            ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_UMENG_INIT_COMPLETE);
    }
    void SendAnalyticsEvent(Text /*name*/, const ServiceValues& /*values*/) {}
    void StartAnalyticsLevel(Text /*level*/) {}
    void FinishAnalyticsLevel(Text /*level*/) {}
};

} // namespace mirvel::ThirdInnerSdk
