#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Offers the stage that was left unfinished. It starts again from its beginning.
class ContinueGameWindow : public WindowExtend {
public:
    ContinueGameWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void OnNahClick() { Close(); }
    void OnOKClick();
};

} // namespace mirvel
