#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace mirvel::teaser {

class XMLNode;

// The children of one name, in document order.
class XMLNodeList {
public:
    using NodeRef = std::shared_ptr<XMLNode>;

    // Returns the new count.
    int Push(NodeRef node);
    // Takes the last node out; null when there is none.
    NodeRef Pop();

    int count() const { return static_cast<int>(_nodes.size()); }
    // Null when out of range.
    XMLNode* At(int index) const;
    XMLNode* last() const { return At(count() - 1); }

private:
    std::vector<NodeRef> _nodes;
};

// An element, as one table: "_name", "_text", "@attribute", and each child's name for the list of such children.
class XMLNode {
public:
    using Value = std::variant<std::string, bool, XMLNodeList>;

    static constexpr const char* NAME = "_name";
    static constexpr const char* TEXT = "_text";

    OrderedMap<std::string, Value> entries;

    // By a path such as "body>0>Text", in which a number picks from a list. Null when it leads to something else.
    XMLNodeList* GetNodeList(std::string_view path) { return std::get_if<XMLNodeList>(Walk(path).value); }
    XMLNode* GetNode(std::string_view path) { return Walk(path).node; }
    const std::string* GetValue(std::string_view path) { return std::get_if<std::string>(Walk(path).value); }

private:
    // At most one of the two is set.
    struct Place {
        XMLNode* node = nullptr;
        Value* value = nullptr;
    };

    Place Walk(std::string_view path);
};

} // namespace mirvel::teaser
