#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/ThirdEvent.h"

namespace mirvel {

// Where analytics would leave the app. Mirvel ships without one.
class AnalyticsBackEnd : public Owner {
public:
    virtual void OnEvent(const std::string& name, const std::optional<ServiceValues>& values) = 0;
    virtual void OnLevelStart(const std::string& level) = 0;
    virtual void OnLevelFinish(const std::string& level) = 0;
    virtual void OnException(const std::string& /*name*/, const std::string& /*reason*/,
                             const std::string& /*stackTrace*/) {}
};

struct LocalNotification {
    int id = 0;
    DateTime trigger; // Local time.
    std::string title;
    std::string text;
    ServiceTexts userData;
};

using CheckSendAnalyticsEventCallback = Callback<bool(const std::string& eventName)>;

// The single door to the services of a store build: sign-in, cloud data, remote configuration, analytics,
// purchases, notifications, crash reports and attribution. None is present, so every operation does nothing or
// gives a fixed answer, and no request is ever answered by an event. Callers rely on the full contract all the same.
class ThirdSDK {
public:
    using Text = const std::string&;
    using ProductIds = const std::vector<std::string>&;

    static ThirdSDK& inst();

    void Init(Owner& /*root*/, const ThirdEventMainThread& /*delivery*/) {}
    void OnActive() {}
    void AddListener(THIRD_EVENT_TYPE type, Listener listener);
    void RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener);
    bool IsFirebaseAvaliable() const { return true; }

    // Sign-in
    bool HasLoggedin() const { return true; }
    std::string GetDisplayName() const { return ANONYMOUS_USER; }
    std::string GetUserId() const { return ANONYMOUS_USER; }
    std::string GetUserToken() const { return ANONYMOUS_USER; }
    void LoginWithGoogle(Text /*webClientId*/) {}
    void LoginWithFacebook() {}
    void LoginWithTwitter() {}
    void LoginAnonymous() {}
    void SignOut(bool /*force*/ = false) {}

    // Cloud data and remote configuration
    void SetDataBaseUrl(Text /*url*/, Text /*rootName*/) {}
    void SaveUserData(const ServiceValues& /*data*/, bool /*deleteFirst*/ = false) {}
    void GetUserData() {}
    void SetRemoteConfig(const ServiceValues& /*defaults*/) {}
    void AddRemoteConfig(Text /*key*/, const ServiceValue& /*value*/) {}
    void FetchRemoteConfig() {}
    bool HasRemoteConfig(Text /*key*/) const { return true; }

    // Analytics
    void SetAnalyticsBackEnd(AnalyticsBackEnd* backEnd) { _analytics = backEnd; }
    void SendAnalyticsEvent(Text name, const std::optional<ServiceValues>& values);
    void StartAnalyticsLevel(Text level);
    void FinishAnalyticsLevel(Text level);
    void SetUserProperty(Text /*name*/, Text /*value*/) {}
    void SetAnalyticsCurrentScreen(Text /*screenName*/, Text /*screenClass*/) {}
    void RecordException(Text name, Text reason, Text stackTrace);

    // Sharing
    void Share(Text /*contentUrl*/, Text /*title*/, Text /*description*/, Text /*photoUrl*/) {}
    void Invite(Text /*message*/) {}

    // Purchases
    void InitStorePurchase(ProductIds /*consumable*/, ProductIds /*nonConsumable*/, ProductIds /*subscription*/) {}
    void DoIapPurchase(Text /*productId*/) {}
    void Restore() {}
    std::string GetIapPrice(Text /*productId*/) const { return UNKNOWN_PRICE; }

    // Local notifications
    Signal<const LocalNotification&> onSchedule; // Where a notification service would listen.
    void ScheduleNotification(int id, DateTime trigger, Text title, Text text, const ServiceTexts& userData = {}) {
        onSchedule.Emit({id, trigger, title, text, userData});
    }
    void ScheduleNotification(int /*id*/, int /*secondsFromNow*/, Text /*title*/, Text /*text*/,
                              const ServiceTexts& /*userData*/ = {}) {}
    void ScheduleNotificationRepeating(int /*id*/, DateTime /*firstTrigger*/, int /*intervalSeconds*/, Text /*title*/,
                                       Text /*text*/, const ServiceTexts& /*userData*/ = {}) {}
    void ScheduleNotificationRepeatingByDay(int /*id*/, DateTime /*firstTrigger*/, Text /*title*/, Text /*text*/,
                                            const ServiceTexts& /*userData*/ = {}) {}

    // Settings of the single services
    void SetUMengConfig(Text /*appKey*/, Text /*channel*/) {}
    void SetBuglyConfig(Text /*appId*/) {}
    void SetAppsFlyerConfig(Text /*key*/, Text /*appId*/) {}
    void SetAppsFlyerCheckEventCallback(const CheckSendAnalyticsEventCallback& /*filter*/) {}
    void SetTinkingGameConfig(Text /*appId*/, Text /*url*/) {}
    void SetKochavaConfig(Text /*appGuid*/) {}

    // No value means no country.
    std::optional<std::string> GetCurCountryCode() const { return std::nullopt; }
    std::optional<std::string> GetCurFixedCountryCode() const { return std::nullopt; }

    static constexpr const char* UNKNOWN_PRICE = "PArice";

private:
    static constexpr const char* ANONYMOUS_USER = "Player";

    Weak<AnalyticsBackEnd> _analytics;
};

} // namespace mirvel
