#pragma once

#include "framework/windows/WindowExtend.h"

namespace mirvel {

// Tells which games train which attribute. It is as tall as that text needs.
class BrainTipWindow : public WindowExtend {
public:
    BrainTipWindow() { modal = true; }

protected:
    void OnInit() override;
};

} // namespace mirvel
