#pragma once

#include "ui/toolkit/core/Component.h"
#include "ui/toolkit/package/PackageItem.h"

namespace mirvel {

// Fills a new component from its design. A mistake is logged with its file and line, and the rest is still built.
class ComponentBuilder {
public:
    static void Build(Component& component, const PackageItem& item, int depth = 0);

private:
    ComponentBuilder(Component& component, const PackageItem& item) : _component(component), _item(item) {}

    void BuildLayer(int depth);
    void BuildChildren(Component& parent, const DesignNode& node);
    void BuildElement(Component& parent, const DesignNode& node);
    void SetSize(Element& element, Component& parent, const DesignNode& node);
    void SetPlace(Element& element, Component& parent, const DesignNode& node);
    void SetProperties(Element& element, const DesignNode& node, bool ofChildren);

    template <class Step>
    void Try(const DesignNode& node, Step step) const;

    Component& _component;
    const PackageItem& _item;
    // Page rules wait until everything they may name exists.
    std::vector<std::pair<Element*, const DesignNode*>> _built;
};

} // namespace mirvel
