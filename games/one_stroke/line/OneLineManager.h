#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace mirvel::one_stroke {

// The entry object of ONE_LINE and ONE_LINE_EXTEND, kept by GameManager: it puts the selected stage into the model
// and opens the window. When the stage is refused it opens nothing, and GameManager takes the player home.
class OneLineManager : public Owner {
public:
    void Start();

private:
    void OnLoadOneUIComplete();
    void ShowLevel(const std::string& stageText);
};

} // namespace mirvel::one_stroke
