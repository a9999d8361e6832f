#pragma once

#include <string>

#include "engine/widgets/Button.h"

namespace mirvel::teaser {

// The page that offers the two games.
class MainPage : public Behaviour {
public:
    static inline Weak<MainPage> instance;

protected:
    void OnCreate() override { instance = this; }
};

// A behaviour that answers the clicks of the button on its object.
class ButtonScript : public Behaviour {
public:
    virtual void OnClick() = 0;

protected:
    void OnStart() override;

    Weak<widgets::Button> bt;
};

// From the page to the puzzle collection.
class VorinShow : public ButtonScript {
public:
    void OnClick() override;
};

// From the puzzle collection to the page. It is hidden until the collection is first entered.
class VorinBackBtn : public ButtonScript {
public:
    static inline Weak<VorinBackBtn> instance;

    void OnClick() override;

protected:
    void OnCreate() override;
};

// From the page to the brain-teaser game.
class TuskovShow : public ButtonScript {
public:
    void OnClick() override;
};

// From the brain-teaser game's menu to the page.
class TuskovBackBtn : public ButtonScript {
public:
    void OnClick() override;
};

// Replaces the open scenes.
class LoadSceneBtn : public ButtonScript {
public:
    std::string loadScene;

    void OnClick() override;
};

// Activates the toolkit's stage object.
class ReOpenChallenge : public ButtonScript {
public:
    void OnClick() override;
};

} // namespace mirvel::teaser
