#pragma once

#include "platform/widgets/DialogParts.h"

namespace mirvel {

// Shows the host's privacy-policy text in a panel of the app's own, which belongs to the same scene.
class JPPDetails : public Behaviour {
public:
    explicit JPPDetails(const DialogParts::ReadingPanel& panel) : _panel(panel) {}

    // The panel opens when the text arrives.
    void show();
    void hide() { _panel.root.SetActive(false); }

private:
    void OnText(const std::string& text);

    DialogParts::ReadingPanel _panel;
};

} // namespace mirvel
