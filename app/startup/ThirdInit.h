#pragma once

#include <string>

#include "framework/messaging/EventBus.h"

namespace mirvel {

// Starts the platform services and what depends on them, and follows their first reports.
class ThirdInit : public Owner {
public:
    static ThirdInit& inst();

    // Once per process; later calls do nothing.
    void Init(Owner& root);
    // On every return to the foreground.
    void OnActive();

private:
    void OnInitComplete();
    void OnInitFailure();
    void OnDeepLinkUrl(const Payload& payload);
    void SendUserCountryCode();
    void SendFacebookDeepLinkUrl();

    bool _isThirdSdkInit = false;
    std::string _fbDeepLinkUrl; // Waits here until it can be reported.
};

} // namespace mirvel
