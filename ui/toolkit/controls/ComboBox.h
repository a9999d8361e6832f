#pragma once

#include "ui/toolkit/controls/Button.h"

namespace mirvel {

// A button that shows the chosen one of its items. A click opens the component named by "dropdown",
// whose child "list" offers them all.
class ComboBox : public Button {
public:
    ComboBox();

    const std::vector<std::string>& items() const { return _items; }
    void SetItems(std::vector<std::string> items);
    int selectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index);

    bool SetProperty(std::string_view property, PropertyValue value) override;

private:
    void OpenDropdown();
    void OnItemClick(UIEvent& event);

    std::vector<std::string> _items;
    int _selectedIndex = -1;
    std::string _dropdownUrl;
};

} // namespace mirvel
