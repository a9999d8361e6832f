/*
 * Connects the platform SDK with the rest of the app. Init adds the listeners and starts the SDK;
 * its success event then loads the remote configuration, announces that the dependencies are over
 * and releases any deep link that was waiting.
 */
#include "app/startup/ThirdInit.h"

#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/config/RmtCfg.h"
#include "framework/messaging/Message.h"
#include "framework/scene/MainThreadDispatcher.h"
#include "lobby/save/RemoteSaveManager.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/services/ThirdConfig.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/store/IAPCenter.h"

namespace mirvel {

ThirdInit& ThirdInit::inst() {
    static ThirdInit init;
    return init;
}

void ThirdInit::Init(Owner& root) {
    if (_isThirdSdkInit)
        return;
    // The result is unused: the call is there to bring the instance into being.
    RemoteSaveManager::inst();
    RmtCfgDef::InitDefault();

    ThirdSDK& sdk = ThirdSDK::inst();
    // Listeners are added before sdk.Init, so an event raised during it finds them in place.
    sdk.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE, {this, &ThirdInit::OnInitComplete});
    sdk.AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE, {this, &ThirdInit::OnInitFailure});
    sdk.AddListener(THIRD_EVENT_TYPE::TET_FB_DEEP_LINK_URL, {this, &ThirdInit::OnDeepLinkUrl});
    sdk.SetKochavaConfig(ThirdConfig::KOCHAVA_KEY);
    NotificationCenter::inst().Init();
    sdk.Init(root, &MainThreadDispatcher::Enqueue);
    IAPCenter::inst().Init();
    _isThirdSdkInit = true;
}

void ThirdInit::OnActive() {
    ThirdSDK::inst().OnActive();
}

void ThirdInit::OnInitComplete() {
    RmtCfg::inst().InitRmtCfg(&RmtCfgDef::defaultCfg);
    Message::Send(MsgType::THIRD_DEPENDENCES_OVER);
    SendUserCountryCode();
    SendFacebookDeepLinkUrl();
}

void ThirdInit::OnInitFailure() {
    // Failure sends the same message as success, so whoever waits for it can go on; the
    // configuration and the link are not handled.
    Message::Send(MsgType::THIRD_DEPENDENCES_OVER);
}

void ThirdInit::OnDeepLinkUrl(const Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type, which is then ignored
    // like an empty link.
    const auto* url = std::any_cast<std::string>(&payload);
    if (!url || url->empty())
        return;
    const std::string_view separator = ThirdConfig::FB_DEEP_LINK_SCHEME;
    const size_t at = url->find(separator);
    _fbDeepLinkUrl = at == std::string::npos ? *url : url->substr(at + separator.size());
    SendFacebookDeepLinkUrl();
}

// No service takes the country, so only the mark is left.
void ThirdInit::SendUserCountryCode() {
    Prefs::SetInt(PrefsDef::USER_COUNTRY_CODE, 1);
}

void ThirdInit::SendFacebookDeepLinkUrl() {
    // Called both when a link arrives and when the SDK is ready, so whichever comes last sends it.
    // The exchange clears the link, so it goes out once.
    if (ThirdSDK::inst().IsFirebaseAvaliable() && !_fbDeepLinkUrl.empty())
        GameAnalytics::inst().SendFacebookDeepLinkUrl(std::exchange(_fbDeepLinkUrl, ""));
}

} // namespace mirvel
