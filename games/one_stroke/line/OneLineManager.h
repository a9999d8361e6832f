#pragma once

#include "engine/core/Owner.h"
#include "games/one_stroke/model/line/PathData.h"

namespace mirvel::one_stroke {

// The entry object of ONE_LINE and ONE_LINE_EXTEND, kept by GameManager: it puts the selected stage into the model
// and opens the window. When the stage is refused it opens nothing, and GameManager takes the player home.
class OneLineManager : public Owner {
public:
    void Start();

private:
    void OnLoadOneUIComplete();
    void ShowLevel(PathData data);
};

} // namespace mirvel::one_stroke
