#pragma once

#include "engine/scene/SceneObject.h"

namespace mirvel {

// The privacy gate: it asks for consent once per installation, then opens the start scene.
class JPrivacyPolicy : public Behaviour {
public:
    static constexpr const char* CONSENT_KEY = "Agree to the privacy policy";
    static constexpr const char* AGREED = "Agreed";

    // The consent dialog, an object of the same scene.
    explicit JPrivacyPolicy(SceneObject& view) : _view(view) {}

    // Opens the game when the consent is stored, and asks for it otherwise.
    void showPPScene();
    void openGame();

    // The dialog's policy link, agree button and decline button.
    void showPP();
    void onEnter();
    void onExit();

protected:
    void OnStart() override;

private:
    SceneObject& _view;
};

} // namespace mirvel
