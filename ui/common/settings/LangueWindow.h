#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// The list of languages. Choosing another one saves it and restarts the game in it.
class LangueWindow : public WindowExtend {
public:
    LangueWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void OnLangueRender(int index, Element& item);
    void OnItemClick(const UIEvent& event);
};

} // namespace mirvel
