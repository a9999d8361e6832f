#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// A notice that has to be acknowledged. Open it through Game::ShowConfirmWindow.
class ConfirmWindow : public WindowExtend {
public:
    explicit ConfirmWindow(std::string ubbContent = "", Action confirmCallback = {});

protected:
    void OnInit() override;
    void OnCloseBtnClick() override;

private:
    std::string _ubbContent;
    Action _confirmCallback;
};

} // namespace mirvel
