#pragma once

namespace mirvel::mazedash {

// The swipe maze's entry object: loads the selected stage into the model and opens the window.
class MazeDashManager {
public:
    void Init();
    void Dispose();
};

} // namespace mirvel::mazedash
