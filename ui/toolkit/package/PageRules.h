#pragma once

#include "ui/toolkit/core/Component.h"
#include "ui/toolkit/package/PackageItem.h"

// Controllers as designs describe them. A mistake throws std::invalid_argument.
namespace mirvel {

void ReadController(Component& component, const DesignNode& node);

// Ties an element of the component to its controllers, by the node's `show` and its <on> and <by> rules.
void BindPageRules(Component& component, Element& element, const DesignNode& node);

void SetKnownProperty(Element& element, const Property& property);

} // namespace mirvel
