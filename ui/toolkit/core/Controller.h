#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// The named states ("pages") of a component, which owns it. Each page shows some children and sets properties.
// A page that does not exist selects page 0.
class Controller {
public:
    enum class Notify { Yes, No };

    Controller(std::string name, std::vector<std::string> pages);

    const std::string& name() const { return _name; }
    int pageCount() const { return static_cast<int>(_pages.size()); }
    int selectedIndex() const { return _selected; }
    const std::string& selectedPage() const { return _pages[_selected]; }
    // -1 when there is no such page.
    int IndexOf(std::string_view page) const;
    // As packages name a page: by name, or else by index. Throws std::invalid_argument when it is neither.
    int Resolve(std::string_view nameOrIndex) const;

    void SetSelectedIndex(int index, Notify notify = Notify::Yes);
    void SetSelectedPage(std::string_view page, Notify notify = Notify::Yes) {
        SetSelectedIndex(IndexOf(page), notify);
    }

    Signal<> onChanged;

    // For the package builder; each list has one entry per page. Both apply the current page at once.
    void BindShowing(Element& element, std::vector<bool> shown);
    void BindProperty(Element& element, std::string property, std::vector<std::optional<std::string>> values);

private:
    struct Showing {
        Weak<Element> element;
        std::vector<bool> shown;
    };
    struct Binding {
        Weak<Element> element;
        std::string property;
        std::vector<std::optional<std::string>> values;
    };

    void Apply(const Binding& binding) const;

    std::string _name;
    std::vector<std::string> _pages;
    int _selected = 0;
    std::vector<Showing> _showings;
    std::vector<Binding> _bindings;
};

} // namespace mirvel
