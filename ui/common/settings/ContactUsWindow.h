#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Invites the player to write to the support mailbox, and composes the mail.
class ContactUsWindow : public WindowExtend {
public:
    ContactUsWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void OnContactClick();
};

} // namespace mirvel
