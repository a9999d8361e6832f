/*
 * Forwards listeners to ThirdEvent and analytics calls to the back end, which is held weakly and
 * tested before each use, so that without one the calls do nothing.
 */
#include "platform/services/ThirdSDK.h"

namespace mirvel {

ThirdSDK& ThirdSDK::inst() {
    static ThirdSDK instance;
    return instance;
}

void ThirdSDK::AddListener(THIRD_EVENT_TYPE type, Listener listener) {
    // Both classes share one list, so a listener added here can also be removed through
    // ThirdEvent.
    ThirdEvent::inst().AddListener(type, std::move(listener));
}

void ThirdSDK::RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener) {
    ThirdEvent::inst().RemoveListener(type, listener);
}

// Missing values are passed on as missing, so a back end can tell them from an empty table.
void ThirdSDK::SendAnalyticsEvent(Text name, const std::optional<ServiceValues>& values) {
    if (_analytics)
        _analytics->OnEvent(name, values);
}

void ThirdSDK::RecordException(Text name, Text reason, Text stackTrace) {
    if (_analytics)
        _analytics->OnException(name, reason, stackTrace);
}

void ThirdSDK::StartAnalyticsLevel(Text level) {
    if (_analytics)
        _analytics->OnLevelStart(level);
}

void ThirdSDK::FinishAnalyticsLevel(Text level) {
    if (_analytics)
        _analytics->OnLevelFinish(level);
}

} // namespace mirvel
