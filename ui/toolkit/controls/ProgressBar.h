#pragma once

#include "ui/toolkit/controls/Label.h"

namespace mirvel {

// Shows a value by the width of its child "bar", which is designed full, and in its title if it has one.
class ProgressBar : public Label {
public:
    enum class TitleType { Percent, ValueAndMax, Value };

    double value() const { return _value; }
    // Ends a running TweenValue.
    void SetValue(double value);
    double max() const { return _max; }
    void SetMax(double max);
    Tween TweenValue(double value, float seconds);

    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    void OnChildrenBuilt() override;
    void OnResized() override { Refresh(); }
    virtual void Refresh();
    float share() const;

private:
    double _value = 0;
    double _max = 100;
    TitleType _titleType = TitleType::Percent;
    std::optional<float> _barMargin;
    Tween _tween;
};

} // namespace mirvel
