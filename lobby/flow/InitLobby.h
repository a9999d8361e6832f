#pragma once

#include "engine/scene/Behaviour.h"

namespace mirvel {

class Element;

// Prepares the collection each time the lobby scene loads: the catalogue, the saved progress, the player's
// level and brain rating. Then it opens the lobby window. Without a sound catalogue it touches nothing.
class InitLobby : public Behaviour {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowFakeBanner();
    void OnCharLevelUpdate();
    void OnPreloadFinish();

    bool initlized = false;
    Weak<Element> _frmFakeBanner; // Held by the UI root.
};

} // namespace mirvel
