#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "ui/toolkit/Controls.h"
#include "ui/toolkit/package/PackageItem.h"

namespace mirvel {

// Makes the object that keeps one component on the current theme for as long as that object exists.
// The themes live above this layer, so the app fills the hook.
struct ThemeProxyHook {
    static inline Callback<std::unique_ptr<Owner>(Component&)> create;
};

// A toolkit control that follows the theme from its construction to its disposal.
template <class Control>
class ThemedControl : public Control {
public:
    void Dispose() override {
        _gameThemeControllerProxy.reset();
        Control::Dispose();
    }

protected:
    void ConstructFromResource() override {
        Control::ConstructFromResource();
        _gameThemeControllerProxy = ThemeProxyHook::create(*this);
    }

private:
    std::unique_ptr<Owner> _gameThemeControllerProxy;
};

// A part that a generated class looks up. A design that lacks it, or holds another kind under its name, is refused as
// it is built: the package makes no component of it, and the log says which part is missing where.
template <class Part>
Part* RequirePart(Part* part, const Component& owner, std::string_view name) {
    if (part)
        return part;
    const PackageItem* item = owner.packageItem();
    throw std::runtime_error(
        fmt::format("@UIPackage {} lacks its part {}", item ? item->file.string() : "a design", name));
}

// The bases of all generated component classes.
using GComponentExtend = ThemedControl<Component>;
using GButtonExtend = ThemedControl<Button>;
using GLabelExtend = ThemedControl<Label>;
using GProgressBarExtend = ThemedControl<ProgressBar>;
using GComboBoxExtend = ThemedControl<ComboBox>;
using GScrollBarExtend = ThemedControl<ScrollBar>;
using GSliderExtend = ThemedControl<Slider>;

} // namespace mirvel
