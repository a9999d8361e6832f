#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// What a transition can run smoothly through values.
enum class AnimatedProperty {
    X,
    Y,
    Xy,
    Offset,
    Width,
    Height,
    Size,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Color,
    Fill
};

// A single number is held in both halves of the pair.
struct AnimatedValue {
    Vec2 pair{};
    Paint color;
};

AnimatedValue ParseAnimated(AnimatedProperty property, PropertyValue text);
AnimatedValue ReadAnimated(Element& element, AnimatedProperty property);
void WriteAnimated(Element& element, AnimatedProperty property, const AnimatedValue& from, const AnimatedValue& to,
                   float t);

} // namespace mirvel
