#pragma once

#include <memory>

#include "ui/toolkit/Controls.h"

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

// The bases of all generated component classes.
using GComponentExtend = ThemedControl<Component>;
using GButtonExtend = ThemedControl<Button>;
using GLabelExtend = ThemedControl<Label>;
using GProgressBarExtend = ThemedControl<ProgressBar>;
using GComboBoxExtend = ThemedControl<ComboBox>;
using GScrollBarExtend = ThemedControl<ScrollBar>;
using GSliderExtend = ThemedControl<Slider>;

} // namespace mirvel
