/*
 * Shows a value against a maximum as the width of the child "bar" and as a title. Changes of
 * either, and each step of a tween, end in Refresh, which works out both again. Until the bar's
 * margin has been measured, Refresh updates the title alone.
 */
#include "ui/toolkit/controls/ProgressBar.h"

#include "ui/toolkit/core/PropertyTable.h"

namespace mirvel {

void ProgressBar::SetValue(double value) {
    // A running tween would overwrite the new value at its next step.
    _tween.Kill();
    _value = value;
    Refresh();
}

void ProgressBar::SetMax(double max) {
    _max = max;
    Refresh();
}

Tween ProgressBar::TweenValue(double value, float seconds) {
    _tween.Kill();
    _tween = Tween::Value(this, _value, value, {.seconds = seconds, .ease = Ease::Linear}, [this](double now) {
        _value = now;
        Refresh();
    });
    return _tween;
}

float ProgressBar::share() const {
    // A maximum of 0 or less counts as empty, which also avoids the division.
    return _max > 0 ? Clamp01(static_cast<float>(_value / _max)) : 0;
}

void ProgressBar::OnChildrenBuilt() {
    // Measured once, before Refresh changes the bar: 200 wide with a bar of 190 leaves a margin of
    // 10.
    if (const Element* bar = GetChild("bar"); bar && !_barMargin)
        _barMargin = width() - bar->width();
    Refresh();
}

void ProgressBar::Refresh() {
    if (Element* bar = GetChild("bar"); bar && _barMargin) {
        // Anything above nothing is at least as wide as it is high, which keeps its ends round.
        const float full = width() - *_barMargin;
        // With 190 available and a height of 20, a share of 0.05 gives 9.5 and is raised to 20.
        // The inner minimum stops a high bar from outgrowing the full width.
        bar->SetWidth(share() > 0 ? std::max(full * share(), std::min(full, bar->height())) : 0);
    }
    switch (_titleType) {
        case TitleType::Percent:
            // Rounds down, so 99.6 shows as 99% and 100% appears only when the maximum is reached.
            return SetTitle(fmt::format("{}%", _max > 0 ? std::floor(std::min(_value, _max) * 100 / _max) : 0));
        case TitleType::ValueAndMax:
            return SetTitle(fmt::format("{:.0f}/{:.0f}", _value, _max));
        case TitleType::Value:
            return SetTitle(fmt::format("{:.0f}", _value));
    }
}

bool ProgressBar::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<ProgressBar> PROPERTIES{
        {"value", [](auto& p, auto v) { p.SetValue(v.Float()); }},
        {"max", [](auto& p, auto v) { p.SetMax(v.Float()); }},
        {"titleType",
         [](auto& p, PropertyValue v) {
             p._titleType = v.Enum<TitleType>();
             p.Refresh();
         }},
    };
    return PROPERTIES.Set(*this, property, value) || Label::SetProperty(property, value);
}

} // namespace mirvel
