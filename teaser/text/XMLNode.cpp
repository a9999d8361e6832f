/*
 * Implements the child lists of an element tree and the path lookup through it.
 */
#include "teaser/text/XMLNode.h"

#include <charconv>
#include <ranges>

namespace mirvel::teaser {

int XMLNodeList::Push(NodeRef node) {
    _nodes.push_back(std::move(node));
    return count();
}

XMLNodeList::NodeRef XMLNodeList::Pop() {
    if (_nodes.empty())
        return nullptr;
    NodeRef node = std::move(_nodes.back());
    _nodes.pop_back();
    return node;
}

XMLNode* XMLNodeList::At(int index) const {
    return index >= 0 && index < count() ? _nodes[index].get() : nullptr;
}

// Steps alternate between a name, looked up in a node, and an index, looked up in a list: "body>0"
// leads to the list of bodies and then to its first node.
XMLNode::Place XMLNode::Walk(std::string_view path) {
    Place place{.node = this};
    for (const auto part : std::views::split(path, '>')) {
        const std::string_view step(part.begin(), part.end());
        if (place.node) {
            place = {.value = place.node->entries.Find(step)};
        } else if (const auto* list = std::get_if<XMLNodeList>(place.value)) {
            // Stays -1 when the step is no number, for which At gives null.
            int index = -1;
            std::from_chars(step.data(), step.data() + step.size(), index);
            place = {.node = list->At(index)};
        } else {
            return {};
        }
    }
    return place;
}

} // namespace mirvel::teaser
