/*
 * Keeps the host's own dialogs on one persistent canvas. The notice is made together with the
 * canvas and reused, while the policy page and the video card are created on demand and held by
 * weak references, where an empty one means closed.
 */
#include "app/host/HostScreen.h"

#include "engine/widgets/WidgetCanvas.h"
#include "platform/widgets/BackKeyTrap.h"
#include "platform/widgets/DialogParts.h"
#include "platform/widgets/PlatformText.h"

namespace mirvel {
namespace {

// Destroying alone would leave it taking input for the rest of the frame.
void Dismiss(SceneObject& dialog) {
    dialog.SetActive(false);
    dialog.Destroy();
}

} // namespace

HostScreen& HostScreen::Create() {
    SceneObject& canvas = widgets::WidgetCanvas::Create("Host", Layer::HOST_ORDER).object();
    canvas.MakePersistent();
    auto& screen = canvas.Add<HostScreen>();
    screen._notice = &Notice::Create(canvas);
    return screen;
}

void HostScreen::ShowPolicy(std::string text) {
    if (_policy)
        return;
    const auto page = DialogParts::AddReadingPanel(object(), "Policy", PlatformText::PolicyTitle());
    // One action serves the close button and the back key, so both end in ClosePolicy.
    const Action close{this, &HostScreen::ClosePolicy};
    page.text.text = std::move(text);
    page.close.onClick.Add(close);
    page.root.Add<BackKeyTrap>(Layer::HOST_ORDER, close);
    _policy = &page.root;
}

void HostScreen::ClosePolicy() {
    Dismiss(*std::exchange(_policy, nullptr));
}

void HostScreen::ShowVideo(Callback<void(bool)> onEnd) {
    _video = &VideoCard::Create(object(), std::move(onEnd));
}

void HostScreen::RemoveEndedVideo() {
    // An ended card still counts as showing until DesktopHost::DeliverAnswers gets here.
    if (_video && _video->hasEnded())
        Dismiss(std::exchange(_video, nullptr)->object());
}

} // namespace mirvel
