/*
 * Keeps a list of texts and the index of the chosen one, which the title repeats. Each click
 * builds a new dropdown, fills its list from _items and hands it to UIRoot as a popup; a click on
 * an item hides that popup, stores the index and emits onChanged.
 */
#include "ui/toolkit/controls/ComboBox.h"

#include "engine/core/Format.h"
#include "ui/toolkit/controls/List.h"
#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/package/UIPackage.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

ComboBox::ComboBox() {
    onClick.Add({this, &ComboBox::OpenDropdown});
}

// Selects the first item; an empty list ends at -1 with an empty title.
void ComboBox::SetItems(std::vector<std::string> items) {
    _items = std::move(items);
    SetSelectedIndex(0);
}

void ComboBox::SetSelectedIndex(int index) {
    _selectedIndex = index >= 0 && index < std::ssize(_items) ? index : -1;
    SetTitle(_selectedIndex < 0 ? "" : _items[index]);
}

void ComboBox::OpenDropdown() {
    Owned<Component> dropdown = UIPackage::Create(_dropdownUrl);
    List* list = dropdown ? dropdown->GetChild<List>("list") : nullptr;
    if (!list)
        return Log::Error("@ComboBox {} has no dropdown with a list", name);
    list->itemRenderer = {this, [this](int index, Element& item) { item.SetProperty("title", {_items[index]}); }};
    list->SetNumItems(static_cast<int>(_items.size()));
    // Has to follow SetNumItems, because the list turns an index beyond its items into -1.
    list->SetSelectedIndex(_selectedIndex);
    list->onClickItem.Add({this, &ComboBox::OnItemClick});
    // Keeps the frame around the list: a dropdown 120 high with a list of 100 and content of 240
    // becomes 260.
    dropdown->SetHeight(dropdown->height() - list->height() + list->ContentSize().y);
    UIRoot::inst().ShowPopup(std::move(dropdown), *this);
}

void ComboBox::OnItemClick(UIEvent& event) {
    UIRoot::inst().HidePopup();
    SetSelectedIndex(event.index);
    // Emitted even when the same item is picked again, but not when code calls SetSelectedIndex.
    Emit(onChanged);
}

bool ComboBox::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<ComboBox> PROPERTIES{
        {"items", [](auto& c, auto v) { c.SetItems(Split(v.Text(), '|')); }},
        {"dropdown", [](auto& c, auto v) { c._dropdownUrl = v.Text(); }},
    };
    return PROPERTIES.Set(*this, property, value) || Button::SetProperty(property, value);
}

} // namespace mirvel
