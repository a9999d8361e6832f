#pragma once

#include "app/host/Notice.h"
#include "app/host/VideoCard.h"

namespace mirvel {

// The host's canvas, above everything the app shows. It outlives scene changes and owns the notice, the policy
// page and the video card; the last two are built each time they open, so they follow the player's language.
class HostScreen : public Behaviour {
public:
    static HostScreen& Create();

    Notice& notice() { return *_notice; }
    // Does nothing while the page is open.
    void ShowPolicy(std::string text);

    void ShowVideo(Callback<void(bool watched)> onEnd);
    bool isVideoShowing() const { return _video; }
    void RemoveEndedVideo();

private:
    void ClosePolicy();

    Notice* _notice = nullptr;
    Weak<SceneObject> _policy;
    Weak<VideoCard> _video;
};

} // namespace mirvel
