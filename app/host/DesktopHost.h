#pragma once

#include <vector>

#include "platform/channel/ClientIdeSystem.h"
#include "platform/services/ThirdEvent.h"

namespace mirvel {

class ClientIdeMessage;
class HostScreen;

// The far end of the native channel on a desktop, where the phone has its host activity. It shows notices, the
// privacy policy and a countdown in place of a video, and it quits. It has no ads and never goes online.
// Answers are queued, and delivered when the next frame starts.
class DesktopHost : public NativeHost {
public:
    // Call once, after the preferences are open and before any other scene is registered: it also registers the
    // gate scene, which is first in the build order, and the platform's templates.
    static void Install();

    // The one back end behind ThirdEvent: it reports that the services are ready, so that the start picture does
    // not wait for its time-out. Call it after ThirdInit::Init; later calls do nothing.
    static void StartServices(ThirdEventMainThread delivery);

    void Call(const std::string& command, const std::string& parameter) override;

private:
    using Answer = Callback<void(ClientIdeMessage&)>;

    static DesktopHost& inst();

    HostScreen& screen();
    void ShowVideo();
    void OnVideoEnd(bool watched);
    void Queue(Answer answer) { _answers.push_back(std::move(answer)); }
    void DeliverAnswers();

    std::vector<Answer> _answers;
    Weak<HostScreen> _screen;
    bool _servicesStarted = false;
};

} // namespace mirvel
