#pragma once

#include <memory>

#include "engine/loop/Layer.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

// Makes a dialog of widgets modal for the keyboard: while its object is active, no key reaches what lies below
// the given layer order, and the back key calls `onBack`, which may be empty.
class BackKeyTrap : public Behaviour {
public:
    BackKeyTrap(int order, Action onBack) : _order(order), _onBack(std::move(onBack)) {}

    // Off, it takes only the back key. Read when it is enabled.
    bool trapsOtherKeys = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Sheet;

    int _order;
    Action _onBack;
    std::unique_ptr<Layer> _layer;
};

} // namespace mirvel
