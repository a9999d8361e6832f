#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/paint/DrawCommand.h"
#include "engine/graphics/paint/RasterCache.h"

namespace mirvel {

// The canvas that records a frame as commands in pixels. What cannot show is left out, and upright rectangles,
// clips, pictures and text are moved onto the pixel grid, which keeps them sharp and quick to paint.
class DisplayList final : public Canvas {
public:
    // Begins a frame in which the screen covers so many pixels.
    void Begin(IVec2 pixels);
    void End();
    const std::vector<DrawCommand>& commands() const { return _commands; }

    void Save() override;
    void Restore() override;
    void Transform(const Affine& transform) override { _state.transform = _state.transform * transform; }
    void MultiplyAlpha(float alpha) override { _state.alpha *= alpha; }
    void Grey() override { _state.grey = true; }
    void SetBlend(Blend blend) override { _state.blend = blend; }
    void ClipRect(const Rect& rect) override;
    void ClipPath(const Path& path, bool reversed) override;
    bool IsVisible(const Rect& rect) const override;

    void FillRect(const Rect& rect, Color color, float cornerRadius) override;
    void Fill(const Path& path, Color color) override;
    void Stroke(const Path& path, Color color, const StrokeStyle& style) override;
    void DrawPicture(const Picture::Ref& picture, const Rect& rect, Color tint) override;
    void DrawText(const TextLayout::Ref& text, Vec2 origin, Color color) override;

    void BeginMasked() override;
    void BeginMask() override;
    void EndMasked(bool reversed) override;

private:
    struct State {
        Affine transform;
        float alpha = 1;
        bool grey = false;
        Blend blend = Blend::Normal;
        PixelBox clip;
        size_t groupCount = 0; // Those that were open when it was saved.
    };

    struct Group {
        size_t first = 0;                         // The index of its BeginGroup.
        State outer;                              // The state it was opened in.
        std::optional<DrawCommand::EndClip> clip; // None for masked content.
        std::optional<size_t> maskFirst;
        PixelBox content;
    };

    // The pixels that a rectangle of the current space may touch; empty when it cannot show.
    PixelBox Reach(const Rect& rect) const;
    bool Shows(Color color) const { return color.a * _state.alpha > 0 && _state.transform.IsInvertible(); }
    Color Shaded(Color color) const;
    Color GreyedWell() const;
    void Add(DrawCommand::Shape shape, const Affine& transform, Color color, const PixelBox& bounds);
    void AddArtwork(const std::shared_ptr<const Artwork>& artwork, const Affine& transform, const Finish& finish,
                    float alpha);
    void GrowGroup(const PixelBox& bounds);
    void OpenGroup(std::optional<DrawCommand::EndClip> clip);
    void CloseGroup(bool maskReversed = false);
    bool CloseClipsInsideMasked();

    std::vector<DrawCommand> _commands;
    PixelBox _screen;
    State _state;
    std::vector<State> _saved;
    std::vector<Group> _groups;
};

} // namespace mirvel
