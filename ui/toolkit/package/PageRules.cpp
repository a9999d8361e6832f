/*
 * Makes elements change with the selected pages of controllers. ReadController creates a
 * controller and has to run before any rule that names it. BindPageRules then reads an element's
 * conditions for showing and its "on" and "by" rules, collects the values in a RuleTable and hands
 * each finished row to its controller. Pages without a rule get the element's resting value.
 * Mistakes are raised as exceptions and left to the caller.
 */
#include "ui/toolkit/package/PageRules.h"

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"

namespace mirvel {
namespace {

// Caps a page count given as a number; a list of page names is not cut.
constexpr int MAX_PAGES = 256;

// What holds on a page without a rule when the element has no attribute of that name either.
const std::map<std::string_view, std::string> RESTING_VALUES{
    {"alpha", "1"},        {"scale", "1"},      {"rotation", "0"},  {"offset", "0"},       {"visible", "true"},
    {"touchable", "true"}, {"enabled", "true"}, {"stroke", "none"}, {"selected", "false"}, {"play", "false"}};

using PageValues = std::vector<std::optional<std::string>>;

Controller& ControllerNamed(const Component& component, std::string_view name) {
    Controller* controller = component.GetController(Trim(name));
    if (!controller)
        PropertyValue(name).Refuse("a controller");
    return *controller;
}

// Reads "ctrlState:1,done".
std::pair<Controller*, std::vector<bool>> ReadPageSet(const Component& component, const std::string& text) {
    const std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 2)
        PropertyValue(text).Refuse("a controller and its pages");
    Controller& controller = ControllerNamed(component, parts[0]);
    // One flag for each page in page order, set for those listed; Resolve turns each written page
    // into its index.
    std::vector<bool> pages(controller.pageCount());
    for (const std::string& page : Split(parts[1], ','))
        pages[controller.Resolve(Trim(page))] = true;
    return {&controller, pages};
}

// Tries the element's own attribute, then its present geometry, then the defaults. The word
// "parent" is passed over because it names a reference, not a value. No result means that the
// rules themselves must cover each page.
std::optional<std::string> RestingValue(const Element& element, const DesignNode& node, const std::string& property) {
    if (const std::string* own = node.Find(property); own && *own != "parent")
        return *own;
    const Vec2 place = element.position();
    if (property == "xy" || property == "size")
        return property == "xy" ? fmt::format("{},{}", place.x, place.y)
                                : fmt::format("{},{}", element.width(), element.height());
    if (property == "x" || property == "y")
        return fmt::format("{}", property == "x" ? place.x : place.y);
    // A used component has no default colour here and none in the table, so its colour needs an
    // attribute or a value for each page.
    if (property == "color" && node.tag != "use")
        return node.tag == "text" || node.tag == "input" ? "ink" : "white";
    // Drops the path before the last dot, so "title.alpha" rests at "1" like "alpha".
    const auto resting = RESTING_VALUES.find(std::string_view(property).substr(property.rfind('.') + 1));
    return resting == RESTING_VALUES.end() ? std::nullopt : std::optional(resting->second);
}

// The value of each property on each page of each controller, collected from all of one element's rules.
class RuleTable {
public:
    RuleTable(Element& element, const DesignNode& node) : _element(element), _node(node) {}

    void ReadOn(const Component& component, const DesignNode& rule) {
        const auto [controller, pages] = ReadPageSet(component, rule.Get("page"));
        for (const auto& [property, value] : rule.attributes) {
            for (size_t page = 0; page < pages.size() && property != "page"; ++page) {
                // Only the listed pages are written, so a later rule overrides an earlier one page
                // by page.
                if (pages[page])
                    ValuesOf(*controller, property)[page] = value;
            }
        }
    }

    void ReadBy(const Component& component, const DesignNode& rule) {
        Controller& controller = ControllerNamed(component, rule.Get("controller"));
        for (const auto& [property, list] : rule.attributes) {
            if (property == "controller")
                continue;
            const std::vector<std::string> values = Split(list, '|');
            // The values match the pages by position, so a controller with three pages needs a
            // list like "1|0.5|0". The whole row is replaced, including what earlier "on" rules
            // put there; later ones can still change single pages.
            if (std::ssize(values) != controller.pageCount())
                PropertyValue(list).Refuse(fmt::format("one value for each of {} pages", controller.pageCount()));
            ValuesOf(controller, property).assign(values.begin(), values.end());
        }
    }

    void Bind() {
        for (auto& [subject, values] : _values) {
            // A gap would leave nothing to set when that page is selected, so it is refused.
            // Properties ending in ".page" may have gaps.
            if (std::count(values.begin(), values.end(), std::nullopt) > 0 && !subject.second.ends_with(".page"))
                throw std::invalid_argument(
                    fmt::format("give the element its own {} for the other pages", subject.second));
            // Moves the row out, so a table can be bound only once.
            subject.first->BindProperty(_element, subject.second, std::move(values));
        }
    }

private:
    PageValues& ValuesOf(Controller& controller, const std::string& property) {
        PageValues& values = _values[{&controller, property}];
        // The first rule for a controller and property fills the row with the resting value, and
        // rules then overwrite single pages. Two controllers that drive the same property have
        // separate rows.
        if (values.empty())
            values.assign(controller.pageCount(), RestingValue(_element, _node, property));
        return values;
    }

    Element& _element;
    const DesignNode& _node;
    OrderedMap<std::pair<Controller*, std::string>, PageValues> _values;
};

} // namespace

void ReadController(Component& component, const DesignNode& node) {
    std::vector<std::string> pages = Split(node.Get("pages", "1"), ',');
    for (std::string& page : pages)
        page = std::string(Trim(page));
    // A lone number is a count: "3" makes the pages "0", "1" and "2", and the default makes a
    // single page "0". With a comma, as in "3,4", the entries are names even if they are numbers.
    if (const auto count = pages.size() == 1 ? ParseInt(pages[0]) : std::nullopt) {
        pages.clear();
        for (int page = 0; page < std::min(*count, MAX_PAGES); ++page)
            pages.push_back(std::to_string(page));
    }
    if (component.GetController(node.Get("name")))
        throw std::invalid_argument("there is another controller of this name");
    Controller& controller = component.AddController(node.Get("name"), std::move(pages));
    // Can only be resolved once the controller has its pages.
    if (const std::string* selected = node.Find("selected"))
        controller.SetSelectedIndex(controller.Resolve(*selected));
}

void BindPageRules(Component& component, Element& element, const DesignNode& node) {
    if (const std::string* show = node.Find("show")) {
        // Conditions are separated by semicolons, as in "tab:1;mode:0,2", and each is bound to its
        // own controller.
        for (const std::string& condition : Split(*show, ';')) {
            auto [controller, pages] = ReadPageSet(component, condition);
            controller->BindShowing(element, std::move(pages));
        }
    }
    // Collects all rules before binding, since the pages of one property may be spread over
    // several of them.
    RuleTable rules(element, node);
    for (const DesignNode& rule : node.children) {
        if (rule.tag == "on")
            rules.ReadOn(component, rule);
        else if (rule.tag == "by")
            rules.ReadBy(component, rule);
    }
    rules.Bind();
}

void SetKnownProperty(Element& element, const Property& property) {
    // Turns the false result into an exception, so that the builder can log it with file and line.
    if (!element.SetProperty(property.name, {property.value}))
        throw std::invalid_argument(fmt::format("there is no property {}", property.name));
}

} // namespace mirvel
