/*
 * Defines what senders and listeners of ThirdEvent must agree on. The type selects the listeners,
 * and the note beside some types names the record in the payload. One Payload type serves for all
 * events, so a listener has to read it as the record that belongs to its event.
 */
#pragma once

#include <string>

#include "engine/system/Clock.h"
#include "platform/services/ServiceValues.h"

// What the platform services report on ThirdEvent, and the records that their reports carry.
namespace mirvel {

enum class THIRD_EVENT_TYPE {
    TET_FIREBASE_CHECK_DEPENDENCIES,
    TET_FIREBASE_INIT_COMPLETE,
    TET_FIREBASE_INIT_FAILURE,
    TET_FIREBASE_LOGIN_UPDATE,
    TET_FIREBASE_LOGIN_SUCCESS,
    TET_FIREBASE_LOGOUT,
    TET_FIREBASE_DEEP_LINK_URL,
    TET_FB_INIT_COMPLETE,
    TET_FB_LOGIN_SUCCESS,
    TET_FB_SHARE,
    TET_FB_INVITE,
    TET_FB_DEEP_LINK_URL, // std::string
    TET_IAP_PURCHASE,
    TET_IAP_PURCHASE_FAILED,
    TET_IAP_SUBSCRIPTION_UPDATE, // PurchaseSubscriptData
    TET_IAP_INIT_COMPLETE,
    TET_FCM_MESSAGE,           // FcmData
    // A click and a message carry the same record, so one reader can serve both.
    TET_NOTIFICATIONS_CLICK,   // UTNotifyData
    TET_NOTIFICATIONS_MESSAGE, // UTNotifyData
    TET_REMOTE_CONFIG_SUCCESS,
    TET_FIREBASE_GET_USER_DATA,
    TET_GOOGLE_LOGIN_FAILURE,
    // UMengManager::Init sends this without a payload, once its key and channel are both set.
    TET_UMENG_INIT_COMPLETE,
    TET_CHARTBOOST_AD_CLOSE,
    TET_BAIDUAD_NOTIFY,
    TET_APPSFLYER_DEEP_LINK_URL,
};

enum class THIRD_SDK_TYPE { TST_FIREBASE, TST_FACEBOOK, TST_UTNOTIFICATIONS, TST_PURCHASE };

struct FcmData {
    std::string NotifyBody;
    ServiceTexts Data;
};

struct PurchaseSubscriptData {
    std::string ProductId;
    bool IsExpired = false;
    DateTime ExpireDate;
    bool IsFree = false;
};

struct UTNotifyData {
    int Id = 0;
    ServiceTexts Data;
};

} // namespace mirvel
