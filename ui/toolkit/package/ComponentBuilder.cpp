/*
 * Turns a design tree into live elements inside a given component. A design with a base first has
 * that base built into the same component by a builder of its own, then adds its own layer. Each
 * layer goes through size, controllers, children, transitions and properties, and binds page rules
 * last. Steps that can fail run inside Try, which logs the mistake and lets the next step go on.
 * The recorded nodes point into the item's design, which must stay unchanged during the build.
 */
#include "ui/toolkit/package/ComponentBuilder.h"

#include "engine/core/Format.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/package/PageRules.h"
#include "ui/toolkit/package/TransitionReader.h"

namespace mirvel {
namespace {

// Stops designs that name each other as base from recursing forever: a chain of 16 bases is built,
// and a further one is refused.
constexpr int MAX_BASES = 16;

const std::set<std::string_view> NON_ELEMENT_TAGS{"controller", "transition", "on", "by"};
// Read by the builder itself, before and after the plain properties.
const std::set<std::string_view> STRUCTURE{"name",   "id",    "class", "code",  "extends", "base",  "show",
                                           "follow", "inset", "size",  "width", "height",  "center"};
const std::map<std::string_view, Graph::Shape> SHAPES{{"rect", Graph::Shape::Rect},
                                                      {"ellipse", Graph::Shape::Ellipse},
                                                      {"polygon", Graph::Shape::Polygon},
                                                      {"line", Graph::Shape::Line},
                                                      {"graph", Graph::Shape::Empty}};

// A tag that is not known here gives null, which BuildElement reports as an error.
Owned<Element> MakeElement(const DesignNode& node) {
    if (const auto shape = SHAPES.find(node.tag); shape != SHAPES.end())
        return MakeOwned<Graph>(shape->second);
    if (node.tag == "use")
        return UIPackage::CreateObject(node.Get("src"));
    if (node.tag == "image")
        return MakeOwned<Image>();
    if (node.tag == "loader")
        return MakeOwned<Loader>();
    if (node.tag == "text")
        return MakeOwned<TextField>();
    if (node.tag == "input")
        return MakeOwned<TextInput>();
    if (node.tag == "group")
        return MakeOwned<Group>();
    if (node.tag == "list")
        return MakeOwned<List>();
    return nullptr;
}

// Left, top, right and bottom, from one, two or four numbers.
std::array<float, 4> ReadInset(PropertyValue value) {
    const std::vector<float> numbers = value.Floats();
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4)
        value.Refuse("one, two or four margins");
    // The remainders repeat a short list: "10,20" gives left 10, top 20, right 10 and bottom 20,
    // and a single number serves all four sides.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

// These need the element's children to exist.
bool NeedsChildren(std::string_view property) {
    return property == "mask" || property == "count" || property.find('.') != property.npos;
}

void SetOwnSize(Element& element, const DesignNode& node) {
    // The size goes first, so that a width or height given beside it has the last word.
    for (const char* property : {"size", "width", "height"}) {
        if (const std::string* value = node.Find(property))
            element.SetProperty(property, {*value});
    }
}

} // namespace

template <class Step>
void ComponentBuilder::Try(const DesignNode& node, Step step) const {
    // Only std::invalid_argument is caught; other exceptions pass through. The step is left where
    // it failed, and what it did before that stays. A wrong relation, for instance, leaves its
    // element in place but without children and page rules.
    try {
        step();
    } catch (const std::invalid_argument& mistake) {
        Log::Error("@UIPackage {}:{}: {}", _item.file.string(), node.line, mistake.what());
    }
}

void ComponentBuilder::Build(Component& component, const PackageItem& item, int depth) {
    ComponentBuilder(component, item).BuildLayer(depth);
}

void ComponentBuilder::BuildLayer(int depth) {
    const DesignNode& root = _item.design;
    // The base and the size share one step, so a refused base also leaves this layer's size unset.
    Try(root, [&] {
        if (const std::string* url = root.Find("base")) {
            const auto base = UIPackage::FindItem(*url);
            if (!base || base->IsPicture() || depth >= MAX_BASES)
                PropertyValue(*url).Refuse("a component to build on");
            // The base is complete before this layer starts, so the layer's properties are set
            // over those of the base. Its controllers exist too, and one of the same name here is
            // refused by ReadController.
            Build(_component, *base, depth + 1);
        }
        SetOwnSize(_component, root);
    });
    for (const DesignNode& node : root.children) {
        if (node.tag == "controller")
            Try(node, [&] { ReadController(_component, node); });
    }
    BuildChildren(_component, root);
    _component.OnChildrenBuilt();
    // Tracks hold pointers to elements, so the children must have been built by now.
    for (const DesignNode& node : root.children) {
        if (node.tag != "transition")
            continue;
        Try(node, [&] { ReadTransition(_component, node); });
        // Each entry is tried alone, so a wrong one does not cost the others.
        for (const DesignNode& entry : node.children)
            Try(entry, [&] { ReadTransitionEntry(_component, *_component.GetTransition(node.Get("name")), entry); });
    }
    SetProperties(_component, root, false);
    SetProperties(_component, root, true);
    _built.emplace_back(&_component, &root);
    // Comes after all sizes, places and properties, because the rules take an element's current
    // position and size as its values for pages they do not mention.
    for (const auto& built : _built)
        Try(*built.second, [&] { BindPageRules(_component, *built.first, *built.second); });
}

void ComponentBuilder::BuildChildren(Component& parent, const DesignNode& node) {
    for (const DesignNode& child : node.children) {
        if (!NON_ELEMENT_TAGS.contains(child.tag))
            Try(child, [&] { BuildElement(parent, child); });
    }
}

// The order matters. The size comes before the children, which are laid out against it, and the
// plain properties come before SetPlace, which uses the pivot and position they may set.
// Properties that reach into children follow once those exist.
void ComponentBuilder::BuildElement(Component& parent, const DesignNode& node) {
    Element* element = parent.AddChild(MakeElement(node));
    if (!element)
        throw std::invalid_argument(fmt::format("cannot make <{}>", node.tag));
    element->name = node.Get("name");
    SetSize(*element, parent, node);
    SetProperties(*element, node, false);
    SetPlace(*element, parent, node);
    if (auto* container = element->As<Component>())
        BuildChildren(*container, node);
    SetProperties(*element, node, true);
    _built.emplace_back(element, &node);
}

void ComponentBuilder::SetSize(Element& element, Component& parent, const DesignNode& node) {
    // Pictures and used components keep their own size unless an inset is given; other elements
    // fill the parent unless they have a size.
    const bool fills = node.Find("inset") || (node.tag != "use" && node.tag != "image" && !node.Find("size"));
    if (fills) {
        const auto [left, top, right, bottom] = ReadInset({node.Get("inset", "0")});
        element.SetPosition({left, top});
        // In a parent of 200 by 100, an inset of "10,20" gives position 10,20 and size 180 by 60.
        // The relations below then tie each side to the parent, except one that has a measure of
        // its own.
        element.SetSize(parent.size() - Vec2(left + right, top + bottom));
        if (!node.Find("width"))
            element.AddRelation(parent, Relation::Width);
        if (!node.Find("height"))
            element.AddRelation(parent, Relation::Height);
    }
    SetOwnSize(element, node);
}

// Needs the final size. For example, a box at 10,20 of 180 by 60 with a pivot of 0.5,0.5 is moved
// to position 100,50 and so covers the same area.
void ComponentBuilder::SetPlace(Element& element, Component& parent, const DesignNode& node) {
    // An anchor moves what the position means; an element that was given none keeps its box.
    if (node.Find("anchor") && !node.Find("xy") && !node.Find("x") && !node.Find("y"))
        element.SetPosition(element.position() + element.pivot() * element.size());
    // The word "parent" both centres the element now and ties it to the parent's centre for later
    // size changes; other values are handled as a plain property.
    if (const std::string* center = node.Find("center"); center && *center == "parent") {
        element.SetCenter(parent.size() / 2.0f);
        element.AddRelation(parent, Relation::Center);
        element.AddRelation(parent, Relation::Middle);
    } else if (center) {
        element.SetProperty("center", {*center});
    }
    // Entries are separated by commas or spaces. One without a colon relates to the parent;
    // otherwise the name after the colon is looked up in the component being built, not in a group
    // around the element.
    for (const std::string& entry : Words(ReplaceAll(node.Get("follow"), ",", " "))) {
        const std::vector<std::string> parts = Split(entry, ':');
        Element* leader = parts.size() == 1 ? &parent : _component.GetChild(parts[1]);
        if (!leader || leader == &element)
            PropertyValue(entry).Refuse("a relation to an earlier sibling");
        element.AddRelation(*leader, PropertyValue(parts[0]).Enum<Relation>());
    }
}

// Called twice for each element, and a property is set in just one of the two calls. Each has its
// own Try, so one bad value does not hold back the rest.
void ComponentBuilder::SetProperties(Element& element, const DesignNode& node, bool ofChildren) {
    for (const Property& property : node.attributes) {
        const bool structural = STRUCTURE.contains(property.name) || (node.tag == "use" && property.name == "src");
        if (!structural && NeedsChildren(property.name) == ofChildren)
            Try(node, [&] { SetKnownProperty(element, property); });
    }
}

} // namespace mirvel
