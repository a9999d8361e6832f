#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace mirvel::widgets {

// An image that sinks while pressed, children and all, and clicks when the press ends on it.
class Button : public Image {
public:
    Signal<> onClick;
    bool interactable = true;

    // Adds a child "Text" that covers the button.
    Text& AddLabel(std::string text, float fontSize = 28, Paint textColor = "ink");

    Affine Space(const Affine& parentToWorld) const override;

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override;
    float edgeHeight() const override;
    void OnPress(Touch& touch) override;
    void OnDrag(Touch& touch) override;
    void OnRelease(Touch& touch) override;
    void OnDisable() override { _sunk = false; }
    bool isSelectable() const override { return true; }

private:
    bool IsHeldBy(const Touch& touch) const;

    bool _pressed = false;
    bool _sunk = false;
};

} // namespace mirvel::widgets
