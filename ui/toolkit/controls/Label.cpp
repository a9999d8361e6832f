/*
 * Passes a title and an icon on to the children of those names. The title is also kept here, so it
 * can be read without a text child, and the setters skip a child that is absent.
 */
#include "ui/toolkit/controls/Label.h"

#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/TextField.h"
#include "ui/toolkit/core/PropertyTable.h"

namespace mirvel {

void Label::SetTitle(std::string title) {
    _title = std::move(title);
    if (auto* text = GetChild<TextField>("title"))
        text->SetText(_title);
}

void Label::SetIcon(std::string_view url) {
    if (auto* image = GetChild<Image>("icon"))
        image->SetUrl(url);
}

// Takes over the text from the design, so title() is right before the first SetTitle.
void Label::OnChildrenBuilt() {
    if (const auto* text = GetChild<TextField>("title"))
        _title = text->text();
}

bool Label::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<Label> PROPERTIES{
        {"title", [](auto& l, auto v) { l.SetTitle(v.Text()); }},
        {"icon",
         [](auto& l, auto v) {
             // Unlike SetIcon, the property reports a missing image.
             if (!l.SetProperty("icon.src", v))
                 throw std::invalid_argument("there is no image named icon");
         }},
    };
    return PROPERTIES.Set(*this, property, value) || Component::SetProperty(property, value);
}

} // namespace mirvel
