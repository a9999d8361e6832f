/*
 * Switches a component between pages and pushes the effects of the selected page into elements.
 * Binding applies the current page first, and SetSelectedIndex builds on that state with each
 * change. It updates visibility, then the bound properties, and signals last, so listeners find
 * the new page in place.
 */
#include "ui/toolkit/core/Controller.h"

#include "engine/core/Format.h"

namespace mirvel {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : _name(std::move(name)), _pages(std::move(pages)) {
    // At least one page must exist, because index 0 is the fallback and selectedPage() reads
    // without a check.
    if (_pages.empty())
        _pages.emplace_back("0");
}

int Controller::IndexOf(std::string_view page) const {
    const auto found = std::ranges::find(_pages, page);
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

int Controller::Resolve(std::string_view nameOrIndex) const {
    // Names win over indices: with the pages "1" and "0", asking for "0" gives 1.
    if (const int named = IndexOf(nameOrIndex); named >= 0)
        return named;
    const int index = ParseInt(nameOrIndex).value_or(-1);
    if (index < 0 || index >= pageCount())
        PropertyValue(nameOrIndex).Refuse("a page of " + _name);
    return index;
}

void Controller::SetSelectedIndex(int index, Notify notify) {
    if (index < 0 || index >= pageCount())
        index = 0;
    // Changed before the bindings run, because Apply reads _selected.
    const int previous = std::exchange(_selected, index);
    if (previous == index)
        return;
    for (const auto& [element, shown] : _showings) {
        // A count instead of a flag lets several controllers hide one element. Going from a page
        // that shows it to one that does not adds 1 - 0 = 1, and going back takes it off.
        if (element)
            element->_pagesHiding += int{shown[previous]} - int{shown[index]};
    }
    for (const Binding& binding : _bindings)
        Apply(binding);
    if (notify == Notify::Yes)
        onChanged.Emit();
}

void Controller::BindShowing(Element& element, std::vector<bool> shown) {
    element._pagesHiding += shown[_selected] ? 0 : 1;
    _showings.push_back({&element, std::move(shown)});
}

void Controller::BindProperty(Element& element, std::string property, std::vector<std::optional<std::string>> values) {
    Binding binding{&element, std::move(property), std::move(values)};
    // Applied before it is stored, so a property that throws leaves no binding behind.
    Apply(binding);
    _bindings.push_back(std::move(binding));
}

void Controller::Apply(const Binding& binding) const {
    const std::optional<std::string>& value = binding.values[_selected];
    // A page without a value leaves the property as it stands, and an element that is gone is
    // skipped.
    if (binding.element && value && !binding.element->SetProperty(binding.property, {*value}))
        throw std::invalid_argument(fmt::format("{} sets the unknown property {}", _name, binding.property));
}

} // namespace mirvel
