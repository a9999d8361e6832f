/*
 * Requests the policy text from the host and opens the panel in the callback.
 */
#include "platform/gate/JPPDetails.h"

#include "platform/channel/ClientIdeSystem.h"

namespace mirvel {
namespace {

// This answer leaves the text that the panel already has.
constexpr std::string_view KEEP_TEXT = "-1";

} // namespace

void JPPDetails::show() {
    ClientIdeSystem::Control(ClientIde::YsclVal, TextCallback(this, &JPPDetails::OnText));
}

void JPPDetails::OnText(const std::string& text) {
    if (text != KEEP_TEXT)
        _panel.text.text = text;
    _panel.root.SetActive(true);
    _panel.scrollView.SetVerticalPosition(1);
}

} // namespace mirvel
