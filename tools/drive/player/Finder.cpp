/*
 * Turns slash-separated paths into toolkit elements or scene objects, and gives the centres, paths
 * and visible parts of what is on the screen. The first step of a path picks the starting node,
 * and Descend passes each later one to Step, a template that serves both trees through the
 * overloads of ChildrenOf and IsShowing. Nothing is cached: a lookup walks the tree as it is now,
 * so a result may be out of date after the next frame.
 */
#include "tools/drive/player/Finder.h"

#include "engine/core/Format.h"
#include "engine/scene/Camera.h"
#include "engine/widgets/Widget.h"
#include "framework/windows/WindowExtend.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel::drive {
namespace {

std::vector<Element*> ChildrenOf(Element* element) {
    const auto* component = element->As<Component>();
    return component ? component->children() : std::vector<Element*>();
}

std::vector<SceneObject*> ChildrenOf(SceneObject* object) {
    return object->children();
}

bool IsShowing(const Element* element) {
    return element->IsShownOnStage();
}

bool IsShowing(const SceneObject* object) {
    return object->activeInHierarchy();
}

// Breadth first; one that is showing wins over a nearer one that is not.
template <class Node>
Node* Step(std::vector<Node*> nodes, const std::string& step) {
    // A number picks only among the nodes given, not deeper, so a node whose name is a number
    // cannot be found by that name. Out of range gives null.
    if (const auto index = ParseInt(step))
        return *index >= 0 && *index < std::ssize(nodes) ? nodes[*index] : nullptr;
    Node* hidden = nullptr;
    // The vector doubles as the queue and grows while it is walked, hence the index: an iterator
    // might not survive an append.
    for (size_t next = 0; next < nodes.size(); ++next) {
        Node* node = nodes[next];
        if (node->name == step && IsShowing(node))
            return node;
        if (node->name == step && !hidden)
            hidden = node;
        std::ranges::copy(ChildrenOf(node), std::back_inserter(nodes));
    }
    return hidden;
}

template <class Node>
Node* Descend(Node* node, const std::vector<std::string>& steps) {
    for (size_t i = 1; node && i < steps.size(); ++i)
        node = Step(ChildrenOf(node), steps[i]);
    return node;
}

} // namespace

bool IsToolkitPath(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    return first == "root" || EnumFromName<WindowId>(first);
}

Element* FindElement(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    if (steps[0] == "root")
        return Descend<Element>(&UIRoot::inst(), steps);
    const auto id = EnumFromName<WindowId>(steps[0]);
    const Window* window = id ? WindowManager::GetWindow(*id) : nullptr;
    return window ? Descend<Element>(window->contentPane(), steps) : nullptr;
}

SceneObject* FindObject(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '/');
    // Step also searches below the roots, so a path may start at any object in the scenes. The
    // result may be inactive, which callers must check.
    return Descend(Step(SceneObject::Roots(), steps[0]), steps);
}

Vec2 CenterOf(const Element& element) {
    return element.LocalToRoot(element.size() / 2.0f);
}

Vec2 CenterOf(const SceneObject& object) {
    // Widgets know their screen rectangle. Other objects go through the main camera, and without
    // one their position is taken as a screen position. Both have y up until FlipY.
    if (const auto* widget = object.Get<widgets::Widget>())
        return Screen::FlipY(widget->screenRect().center());
    const Camera* camera = Camera::main();
    return Screen::FlipY(camera ? camera->WorldToScreen(object.position()) : object.position());
}

std::string PathOf(const Element& element) {
    if (const auto* window = dynamic_cast<const WindowExtend*>(&element))
        return std::string(EnumName(window->windowId()));
    const Component* parent = element.parent();
    if (!parent)
        return "root";
    // The content pane is left out because FindElement starts there. Its third child, if unnamed,
    // becomes "LOBBY/2" in the lobby window, which Step reads back as an index.
    if (const auto* window = dynamic_cast<const Window*>(parent); window && window->contentPane() == &element)
        return PathOf(*window);
    return PathOf(*parent) + "/" +
           (element.name.empty() ? std::to_string(parent->GetChildIndex(&element)) : element.name);
}

std::vector<WindowId> ShowingWindows() {
    std::vector<WindowId> ids;
    for (Window* window : UIRoot::inst().windows()) {
        if (const auto* known = window->As<WindowExtend>())
            ids.push_back(known->windowId());
    }
    return ids;
}

void VisitShown(Element& element, const std::function<void(Element&)>& visit) {
    // A hidden or fully transparent element cuts off its whole subtree.
    if (!element.IsShown() || element.alpha() <= 0)
        return;
    visit(element);
    for (Element* child : ChildrenOf(&element))
        VisitShown(*child, visit);
}

} // namespace mirvel::drive
