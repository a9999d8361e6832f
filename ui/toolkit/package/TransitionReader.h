#pragma once

#include "ui/toolkit/core/Component.h"
#include "ui/toolkit/package/PackageItem.h"

// Transitions as designs describe them. A mistake throws std::invalid_argument.
namespace mirvel {

// Adds the transition, still without tracks.
void ReadTransition(Component& component, const DesignNode& node);

// Adds the tracks of one <tween>, <set>, <hook> or <sound>.
void ReadTransitionEntry(Component& component, Transition& transition, const DesignNode& node);

} // namespace mirvel
