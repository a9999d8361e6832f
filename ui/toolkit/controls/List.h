#pragma once

#include "ui/toolkit/core/Component.h"

namespace mirvel {

// A component that lays its children out in a column, a row or a grid. Hidden items keep their slot.
class List : public Component {
public:
    enum class Layout { Column, Row, Grid };

    List();

    std::string defaultItem; // The address of the component that new items are made from.
    Callback<void(int index, Element& item)> itemRenderer;

    int numItems() const { return numChildren(); }
    // Reuses the items there are, keeps the selection and renders every item.
    void SetNumItems(int count);
    // From the default item unless an address is given.
    Element* AddItem(std::string_view url = "");

    void SetLayout(Layout layout);
    // A grid with 0 columns wraps at the list's width.
    int columnCount() const { return _columnCount; }
    void SetColumnCount(int count);
    Vec2 gap() const { return _gap; } // Between columns, and between lines; may be negative.
    void SetGap(Vec2 gap);
    void ResizeToFit();

    // -1 for none. A click selects its item before onClickItem; items that are radio buttons show it.
    int selectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index);
    UISignal onClickItem;

    void ScrollToView(int index, bool animated = false);
    bool IsItemInView(int index) const;

    Vec2 ContentSize() const override { return _contentSize; }
    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    void OnChildrenChanged() override { Arrange(); }
    void OnResized() override { Arrange(); }

private:
    void Arrange();
    bool StartsLine(int column, float right) const;
    void OnOwnClick(UIEvent& event);

    Layout _layout = Layout::Column;
    int _columnCount = 0;
    Vec2 _gap{}, _padding{}, _contentSize{};
    Align _align = Align::Left;
    VAlign _valign = VAlign::Top;
    int _selectedIndex = -1;
    bool _arrangingHeld = false;
};

} // namespace mirvel
