#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Starts a sign-in through the platform services, and closes when they report that it has worked.
class SignInWindow : public WindowExtend {
public:
    SignInWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void OnLoginUpdate();
    void OnGoogleLoginFailure();
};

} // namespace mirvel
