#pragma once

#include "engine/widgets/Button.h"

namespace mirvel::teaser {

// One button of the level grid.
class btLevel : public Behaviour {
public:
    Weak<widgets::Button> btChoiceLevel;
    Weak<widgets::Text> txtnumLevel;
    Weak<SceneObject> imLock;
    Weak<SceneObject> imUnlock;
    Weak<SceneObject> imNewest; // Marks the level that is open but not won yet.
    bool isUnlock = true;
    int numberLevel = 0;

    void SetInforbtLevel(int level, int maxLevelWin);
    void ClickLevel();

protected:
    void OnStart() override { btChoiceLevel->onClick.Add({this, &btLevel::ClickLevel}); }
};

} // namespace mirvel::teaser
