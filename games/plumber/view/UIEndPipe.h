#pragma once

#include "UI/Plumber/EndPipe.h"

namespace mirvel::UI::Plumber {

// The view of an end, which also shows whether its colour has arrived.
class UIEndPipe : public UIEndPipeFields {
public:
    void BindPipe(const plumber::PipePtr& pipeModel) override;

private:
    void ShowFed();
};

} // namespace mirvel::UI::Plumber
