#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "framework/windows/WindowId.h"
#include "ui/toolkit/core/Component.h"

// Finds things on the screen by path. A path starts with a WindowId, with "root" for the toolkit's root, or with
// the name of a scene object. Each further step is the nearest descendant of that name, or a child's index.
namespace mirvel::drive {

bool IsToolkitPath(std::string_view path);
// Both give null when there is none.
Element* FindElement(std::string_view path);
SceneObject* FindObject(std::string_view path);

// In screen units with y down.
Vec2 CenterOf(const Element& element);
Vec2 CenterOf(const SceneObject& object);

std::string PathOf(const Element& element);
// The showing windows, lowest first.
std::vector<WindowId> ShowingWindows();
// The element and all below it that is shown.
void VisitShown(Element& element, const std::function<void(Element&)>& visit);

} // namespace mirvel::drive
