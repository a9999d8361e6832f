#pragma once

#include "UI/Brain/BrainAttribute.h"

namespace mirvel::UI::Brain {

// The table of the five attributes. After Init it follows the model.
class UIBrainAttribute : public UIBrainAttributeFields {
public:
    void Init();

private:
    void Refresh();
};

} // namespace mirvel::UI::Brain
