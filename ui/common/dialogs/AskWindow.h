#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// A question with a yes and a no. Open it through Game::ShowAskWindow.
class AskWindow : public WindowExtend {
public:
    explicit AskWindow(std::string ubbContent = "", bool showCheckBox = false);

    bool isChecked() const;

    Signal<> onConfirm;
    Signal<> onCancel; // Also for the frame's close button.

protected:
    void OnInit() override;
    void OnCloseBtnClick() override { Answer(onCancel); }
    virtual void OnConfirmClick() { Answer(onConfirm); }

private:
    void Answer(const Signal<>& answer);

    std::string _ubbContent;
    bool _showCheckBox;
};

} // namespace mirvel
