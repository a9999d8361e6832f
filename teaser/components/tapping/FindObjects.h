#pragma once

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Right once every object has been tapped. A found object shows its first child.
class FindObjects : public LevelScript {
public:
    std::vector<ObjectRef> _arrObject;
    std::vector<ObjectRef> _arrObjectShowTop; // Optional: where each find is applauded.

private:
    void OnStart() override;
    void Step() override;
    void MarkFound(size_t index);

    int _numObject = 0;
};

} // namespace mirvel::teaser
