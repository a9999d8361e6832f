#pragma once

#include "engine/core/Owner.h"
#include "games/one_stroke/model/curve/OneLineCurveLevelData.h"

namespace mirvel::one_stroke {

// The curve game's entry object, kept by GameManager: it puts the selected stage into the model and opens the window.
// When the stage is refused it opens nothing, and GameManager takes the player home.
class OneLineCurveManager : public Owner {
public:
    void Init();
    void Dispose();

private:
    void LoadUI();
    void OnUILoaded();
    void LoadLevelData();
    void OnLevelDataLoaded(OneLineCurveLevelData level);

    size_t _loadedCount = 0;
};

} // namespace mirvel::one_stroke
