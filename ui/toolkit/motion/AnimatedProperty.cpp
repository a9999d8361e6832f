/*
 * Carries any animated property as one AnimatedValue, so a caller can parse, read and blend
 * without knowing the type. Colours use the paint and the rest use the pair. Reading fills both
 * halves of the pair, and WriteAnimated picks the half or halves that the property needs.
 */
#include "ui/toolkit/motion/AnimatedProperty.h"

#include "ui/toolkit/controls/Image.h"

namespace mirvel {

AnimatedValue ParseAnimated(AnimatedProperty property, PropertyValue text) {
    // One number fills both halves, so "50" serves Y as well as X.
    return property == AnimatedProperty::Color ? AnimatedValue{.color = text.Color()} : AnimatedValue{text.Pair()};
}

AnimatedValue ReadAnimated(Element& element, AnimatedProperty property) {
    using enum AnimatedProperty;
    switch (property) {
        case X:
        case Y:
        case Xy:
            return {element.position()};
        case Width:
        case Height:
        case Size:
            return {element.size()};
        case ScaleX:
        case ScaleY:
        case Scale:
            return {element.scale()};
        case Offset:
            return {element.offset()};
        case Rotation:
            return {Vec2(element.rotation())};
        case Alpha:
            return {Vec2(element.alpha())};
        case Color:
            return {.color = element.color()};
        case Fill:
            // An element that is no Image reads as full, and writing its fill does nothing.
            return {Vec2(element.As<Image>() ? element.As<Image>()->fillAmount : 1)};
    }
    return {};
}

void WriteAnimated(Element& element, AnimatedProperty property, const AnimatedValue& from, const AnimatedValue& to,
                   float t) {
    using enum AnimatedProperty;
    // The end value is taken as it is, so rounding in the blend cannot leave the element slightly
    // off its goal.
    const Vec2 value = t == 1 ? to.pair : Lerp(from.pair, to.pair, t);
    switch (property) {
        case X:
            return element.SetX(value.x);
        case Y:
            return element.SetY(value.y);
        case Xy:
            return element.SetPosition(value);
        case Offset:
            return element.SetOffset(value);
        case Width:
            return element.SetWidth(value.x);
        case Height:
            return element.SetHeight(value.y);
        case Size:
            return element.SetSize(value);
        case Scale:
            return element.SetScale(value);
        case ScaleX:
            // The other axis is read at the moment of writing, so ScaleX and ScaleY can run side
            // by side.
            return element.SetScale({value.x, element.scale().y});
        case ScaleY:
            return element.SetScale({element.scale().x, value.y});
        case Rotation:
            return element.SetRotation(value.x);
        case Alpha:
            return element.SetAlpha(value.x);
        case Color:
            // At either end it is the palette colour again, which follows the theme.
            return element.SetColor(t == 0   ? from.color
                                    : t == 1 ? to.color
                                             : Paint(Lerp(from.color.color(), to.color.color(), Clamp01(t))));
        case Fill:
            if (Image* image = element.As<Image>())
                image->fillAmount = value.x;
    }
}

} // namespace mirvel
