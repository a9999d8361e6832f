#pragma once

#include "ui/toolkit/core/Component.h"

namespace mirvel {

// A component whose text child "title" and image child "icon", where it has them, can be set from outside.
class Label : public Component {
public:
    const std::string& title() const { return _title; }
    void SetTitle(std::string title);
    void SetIcon(std::string_view url);

    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    void OnChildrenBuilt() override;

private:
    std::string _title;
};

} // namespace mirvel
