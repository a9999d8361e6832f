#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Path.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/TextLayout.h"

namespace mirvel {

enum class Blend { Normal, Add, Multiply };

// Joins are round.
struct StrokeStyle {
    float width = 1;
    bool roundCaps = true;
    float dash = 0; // The length of each dash and of each gap; 0 is a solid line.
    bool operator==(const StrokeStyle&) const = default;
};

// What views draw on, with y down. Views record a whole frame every frame; what did not change is not painted.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Transform, alpha, greying, blending and clip last until the matching Restore.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Transform(const Affine& transform) = 0;
    virtual void MultiplyAlpha(float alpha) = 0; // Applied to each shape, not to the group.
    virtual void Grey() = 0;
    virtual void SetBlend(Blend blend) = 0;
    virtual void ClipRect(const Rect& rect) = 0;
    virtual void ClipPath(const Path& path, bool reversed = false) = 0;

    // False when nothing inside the rectangle could show through the clip, so that lists can skip their far items.
    virtual bool IsVisible(const Rect& rect) const = 0;

    virtual void FillRect(const Rect& rect, Color color, float cornerRadius = 0) = 0;
    virtual void Fill(const Path& path, Color color) = 0;
    virtual void Stroke(const Path& path, Color color, const StrokeStyle& style) = 0;
    virtual void DrawPicture(const Picture::Ref& picture, const Rect& rect, Color tint = Color::White()) = 0;
    virtual void DrawText(const TextLayout::Ref& text, Vec2 origin, Color color) = 0;

    // BeginMasked, the content, BeginMask, the mask, EndMasked: the content shows where the mask is opaque
    // (or, reversed, where it is not).
    virtual void BeginMasked() = 0;
    virtual void BeginMask() = 0;
    virtual void EndMasked(bool reversed = false) = 0;
};

// Saves for as long as it lives.
class CanvasScope {
public:
    explicit CanvasScope(Canvas& canvas) : _canvas(canvas) { _canvas.Save(); }
    CanvasScope(const CanvasScope&) = delete;
    ~CanvasScope() { _canvas.Restore(); }

private:
    Canvas& _canvas;
};

} // namespace mirvel
