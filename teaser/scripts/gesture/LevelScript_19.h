#pragma once

#include <optional>

#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// A race in which each click moves the bunny a little. It wins only while fingers hold the two others back.
class LevelScript_19 : public LevelScript {
public:
    ObjectRef _Monkey;
    ObjectRef _Pony;
    ObjectRef _Bunny;
    Weak<widgets::Text> _txtShowButton;

    // Starts the race, and then spurs the bunny.
    void ClickButton();

private:
    struct Rival {
        ObjectRef runner;
        float speed;
        Vec2 start;
        std::optional<int> heldBy; // A finger's id.

        void Run();
    };

    void OnStart() override;
    void Step() override;
    void Init();

    std::vector<Rival> _rivals;
    Vec2 _bunnyStart{0, 0};
    bool _canClick = false;
    bool _isStarted = false;
};

} // namespace mirvel::teaser
