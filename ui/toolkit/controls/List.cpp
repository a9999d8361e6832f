/*
 * Places the children line by line and keeps track of one selected item. Changes to children, size
 * or layout end in Arrange, which first walks the items with a cursor, then shifts the whole block
 * by its alignment. SetNumItems adds or removes items at the end and has them rendered. Clicks
 * inside an item arrive at OnOwnClick, which selects that item and then tells the listeners.
 */
#include "ui/toolkit/controls/List.h"

#include "ui/toolkit/controls/Button.h"
#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {

List::List() {
    opaque = true;
    onClick.Add({this, &List::OnOwnClick});
}

void List::SetNumItems(int count) {
    // Each child added or removed would otherwise trigger Arrange; this holds it back for one pass
    // at the end.
    _arrangingHeld = true;
    while (numItems() > std::max(count, 0))
        RemoveChild(*GetChildAt(numItems() - 1));
    // A null from AddItem ends the loop, which could otherwise never reach the count.
    while (numItems() < count && AddItem()) {
    }
    _arrangingHeld = false;
    Arrange();
    // Gives new radio buttons their state, and drops a selection that lay beyond the new end.
    SetSelectedIndex(_selectedIndex);
    // The renderer is outside code that may remove items or dispose of the list, so both are
    // checked on each round.
    for (int index = 0; index < numItems() && !IsDisposed(); ++index)
        itemRenderer(index, *GetChildAt(index));
}

Element* List::AddItem(std::string_view url) {
    return IsDisposed() ? nullptr : AddChild(UIPackage::CreateObject(url.empty() ? defaultItem : url));
}

void List::SetLayout(Layout layout) {
    _layout = layout;
    Arrange();
}

void List::SetColumnCount(int count) {
    _columnCount = count;
    Arrange();
}

void List::SetGap(Vec2 gap) {
    _gap = gap;
    Arrange();
}

void List::ResizeToFit() {
    // Such a grid breaks its lines by the width, so the width has to stay and only the height is
    // fitted.
    const bool wraps = _layout == Layout::Grid && _columnCount == 0;
    SetSize({_layout == Layout::Column || wraps ? width() : _contentSize.x,
             _layout == Layout::Row ? height() : _contentSize.y});
}

void List::SetSelectedIndex(int index) {
    // With 3 items, 3 and -5 both become -1.
    _selectedIndex = index < numItems() ? std::max(index, -1) : -1;
    for (int i = 0; i < numItems(); ++i) {
        if (auto* button = GetChildAt<Button>(i); button && button->mode == Button::Mode::Radio)
            button->SetSelected(i == _selectedIndex);
    }
}

void List::ScrollToView(int index, bool animated) {
    // Includes the padding on every side, so that showing the first item scrolls to the very
    // start.
    if (const Element* item = GetChildAt(index); item && scrollPane())
        scrollPane()->ScrollToView(Rect::At(item->box().origin() - _padding, item->size() + 2.0f * _padding), animated);
}

bool List::IsItemInView(int index) const {
    const Element* item = GetChildAt(index);
    return item && (!scrollPane() || scrollPane()->IsInView(item->box()));
}

// The first item of a line never wraps, even if it is wider than the list. With width 100, padding
// 5, gap 10 and items 40 wide, the second ends at 90 and stays, as 90 is the limit; the third
// would end at 140 and wraps.
bool List::StartsLine(int column, float right) const {
    if (column == 0 || _layout == Layout::Row)
        return false;
    return _layout == Layout::Column || (_columnCount > 0 ? column == _columnCount : right > width() - 2 * _padding.x);
}

void List::Arrange() {
    if (_arrangingHeld)
        return;
    const std::vector<Element*> items = children();
    std::vector<Vec2> places;
    Vec2 cursor{};
    Vec2 extent{};
    int column = 0;
    for (const Element* item : items) {
        if (StartsLine(column, cursor.x + item->width())) {
            // The next line starts below the lowest item so far, which allows for mixed heights.
            cursor = {0, extent.y + _gap.y};
            column = 0;
        }
        places.push_back(cursor);
        extent = glm::max(extent, cursor + item->size());
        cursor.x += item->width() + _gap.x;
        ++column;
    }
    _contentSize = extent + 2.0f * _padding;

    // A board wider than its list stays centred; scrolled content must start at the origin to be reachable.
    const Vec2 spare = scrollPane() ? glm::max(size() - _contentSize, Vec2()) : size() - _contentSize;
    // The spare room is multiplied by half the alignment's number: with 60 to spare, 1 shifts the
    // block by 30 and 2 by 60.
    const Vec2 origin = _padding + spare * Vec2(ToInt(_align), ToInt(_valign)) / 2.0f;
    // An item's position need not be the corner of its box, so the difference is added to bring
    // the corner to its place.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->SetPosition(origin + places[i] + (items[i]->position() - items[i]->box().origin()));
    if (scrollPane())
        scrollPane()->Revalidate();
}

void List::OnOwnClick(UIEvent& event) {
    Element* item = event.target;
    // The target can lie deep inside an item, so this climbs to the direct child. A click on the
    // bare list finds none and is dropped.
    while (item && item->parent() != this)
        item = item->parent();
    if (!item)
        return;
    UIEvent itemEvent{.sender = this, .target = item, .position = event.position, .index = GetChildIndex(item)};
    SetSelectedIndex(itemEvent.index);
    onClickItem.Emit(itemEvent);
}

bool List::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<List> PROPERTIES{
        {"item", [](auto& l, auto v) { l.defaultItem = v.Text(); }},
        {"count", [](auto& l, auto v) { l.SetNumItems(v.Int()); }},
        {"layout", [](auto& l, PropertyValue v) { l._layout = v.Enum<Layout>(); }},
        {"columns", [](auto& l, auto v) { l._columnCount = v.Int(); }},
        {"gap", [](auto& l, auto v) { l._gap = v.Pair(); }},
        {"padding", [](auto& l, auto v) { l._padding = v.Pair(); }},
        {"align", [](auto& l, PropertyValue v) { l._align = v.Enum<Align>(); }},
        {"valign", [](auto& l, PropertyValue v) { l._valign = v.Enum<VAlign>(); }},
    };
    const bool known = PROPERTIES.Set(*this, property, value) || Component::SetProperty(property, value);
    // The table writes the layout fields directly, so the items are placed again here.
    Arrange();
    return known;
}

} // namespace mirvel
