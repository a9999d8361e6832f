#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// The front page of the collection. It is built anew on every return, and so shows the present progress.
class LobbyWindow : public WindowExtend {
public:
    LobbyWindow();

protected:
    void OnInit() override;
    void OnShown() override;
};

} // namespace mirvel
