#pragma once

#include "ui/toolkit/core/Component.h"

namespace mirvel {

// Keeps a component's controller "ctrlTheme", if it has one, on the page named after the theme.
// The component owns its proxy, whose listeners end with it.
class GameThemeControllerProxy : public Owner {
public:
    explicit GameThemeControllerProxy(Component& gComponent);

    void RefreshGameTheme();

private:
    Component& _gComponent;
};

} // namespace mirvel
