/*
 * Replays display list commands onto a cairo surface within one region. PaintRegion makes a
 * painter and runs the commands whose bounds meet the region; Run notes the command and its clip,
 * which the Draw overload for its shape then reads. Prepare resets the context for a command,
 * while EndClip and EndMask rely on the state that BeginGroup left on cairo's stack, so groups
 * must be properly nested.
 */
#include "engine/graphics/paint/CairoPainter.h"

#include "engine/graphics/Quality.h"
#include "engine/graphics/paint/RasterCache.h"
#include "engine/graphics/paint/Resampler.h"

namespace mirvel {
namespace {

cairo_operator_t OperatorOf(Blend blend) {
    if (blend == Blend::Normal)
        return CAIRO_OPERATOR_OVER;
    return blend == Blend::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_MULTIPLY;
}

cairo_antialias_t SmoothingOf(QualityLevel level) {
    if (level == QualityLevel::High)
        return CAIRO_ANTIALIAS_DEFAULT;
    return level == QualityLevel::Medium ? CAIRO_ANTIALIAS_FAST : CAIRO_ANTIALIAS_NONE;
}

void SetMatrix(cairo_t* cairo, const Affine& transform) {
    const auto& [xAxis, yAxis, offset] = transform;
    // Cairo's order is xx, yx, xy, yy, x0, y0. With axes (2, 0) and (0, 2) and offset (10, 20),
    // the point (3, 4) lands on (16, 28).
    const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, offset.x, offset.y};
    cairo_set_matrix(cairo, &matrix);
}

// The shape cache's contexts go through this too, so that a kept shape matches one traced
// directly. EndClip needs the even-odd rule to cut a hole.
void Prime(cairo_t* cairo, QualityLevel quality) {
    cairo_set_antialias(cairo, SmoothingOf(quality));
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

// The shapes that the cache may keep, with the source, clip and matrix set.
void DrawShape(cairo_t* cairo, const DrawCommand::Shape& shape) {
    if (const auto* fill = std::get_if<DrawCommand::FillRoundRect>(&shape)) {
        TracePath(cairo, Path::Rectangle(fill->rect, fill->radius));
        cairo_fill(cairo);
    } else if (const auto* path = std::get_if<DrawCommand::FillPath>(&shape)) {
        TracePath(cairo, path->path);
        cairo_fill(cairo);
    } else if (const auto* stroke = std::get_if<DrawCommand::StrokePath>(&shape)) {
        const double dash = stroke->style.dash;
        // The one length serves for both dash and gap, and a count of 0 turns dashes off. It is
        // set every time because the context remembers the last stroke's.
        cairo_set_dash(cairo, &dash, dash > 0 ? 1 : 0, 0);
        cairo_set_line_width(cairo, stroke->style.width);
        cairo_set_line_cap(cairo, stroke->style.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        TracePath(cairo, stroke->path);
        cairo_stroke(cairo);
    }
}

class CairoPainter {
public:
    CairoPainter(cairo_surface_t* surface, ShapeCache* shapes) : _context(cairo_create(surface)), _shapes(shapes) {
        Prime(_cairo, _quality);
    }

    void Run(const DrawCommand& command, const PixelBox& clip) {
        _command = &command;
        _clip = clip;
        std::visit([this](const auto& shape) { Draw(shape); }, command.shape);
    }

private:
    void Draw(const DrawCommand::FillBounds&) {
        Prepare();
        cairo_paint(_cairo);
    }

    void Draw(const DrawCommand::FillRoundRect&) { DrawKeptShape(); }
    void Draw(const DrawCommand::FillPath&) { DrawKeptShape(); }
    void Draw(const DrawCommand::StrokePath&) { DrawKeptShape(); }

    void DrawKeptShape() {
        const auto draw = [this](cairo_t* cairo, const Affine& toPixels) {
            Prime(cairo, _quality);
            SetMatrix(cairo, toPixels);
            DrawShape(cairo, _command->shape);
        };
        const auto stamp = _shapes ? _shapes->Find(*_command, SmoothingOf(_quality), draw) : std::nullopt;
        Prepare();
        if (!stamp)
            return DrawShape(_cairo, _command->shape);
        // The stamp is already in pixels, so the command's matrix must not apply again. The clip
        // and operator from Prepare stay in force; the stamp replaces the colour as source.
        cairo_identity_matrix(_cairo);
        cairo_set_source_surface(_cairo, stamp->surface, stamp->corner.x, stamp->corner.y);
        cairo_paint(_cairo);
    }

    void Draw(const DrawCommand::PaintRaster& paint) {
        const Affine& placement = _command->transform;
        const bool turned = placement.xAxis.y != 0 || placement.yAxis.x != 0;
        // PaintResampled is handed the surface itself and no blend mode. Even inside a group,
        // cairo_get_target returns the surface the context was created for, so a raster painted
        // this way would miss its group.
        if (turned && _groups == 0 && _command->blend == Blend::Normal) {
            return PaintResampled(cairo_get_target(_cairo), *paint.raster, placement, _command->color.a, _clip);
        }
        Prepare();
        cairo_set_source_surface(_cairo, paint.raster->surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(_cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(_cairo, _command->color.a);
    }

    void Draw(const DrawCommand::BeginGroup&) {
        // Comes before the push because cairo sizes the group by the current clip, and because
        // popping restores this matrix and operator for painting the group back.
        Prepare();
        cairo_push_group(_cairo);
        ++_groups;
    }

    // Popping a group also brings back the clip, matrix and operator that it was pushed with.
    void Draw(const DrawCommand::EndClip& end) {
        cairo_pop_group_to_source(_cairo);
        --_groups;
        // By the even-odd rule, a point in both the box and the path counts twice and stays empty,
        // so only what lies outside the path is painted.
        if (end.reversed)
            TraceClipBox();
        TracePath(_cairo, end.path);
        cairo_fill(_cairo);
    }

    void Draw(const DrawCommand::EndMask& end) {
        // Two groups must be open: the content, and above it the mask, which is popped first.
        // DEST_IN multiplies the content by the mask's alpha, DEST_OUT by what that leaves of 1:
        // content of 0.8 under a mask of 0.25 becomes 0.2 or 0.6. The second pop brings back the
        // content's own operator.
        cairo_pop_group_to_source(_cairo);
        cairo_set_operator(_cairo, end.reversed ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_DEST_IN);
        cairo_paint(_cairo);
        cairo_pop_group_to_source(_cairo);
        cairo_paint(_cairo);
        _groups -= 2;
    }

    void Prepare() {
        // The clip box is in pixels, so it is traced before the command's matrix is set. The old
        // clip is reset first, as cairo_clip can only narrow it.
        cairo_identity_matrix(_cairo);
        cairo_reset_clip(_cairo);
        TraceClipBox();
        cairo_clip(_cairo);

        SetMatrix(_cairo, _command->transform);
        cairo_set_operator(_cairo, OperatorOf(_command->blend));
        SetSourceColor(_cairo, _command->color);
    }

    void TraceClipBox() { cairo_rectangle(_cairo, _clip.min.x, _clip.min.y, _clip.size().x, _clip.size().y); }

    CairoContext _context;
    // Initialised from _context, so it must stay declared after it.
    cairo_t* _cairo = _context.get();
    ShapeCache* _shapes;
    int _groups = 0; // Open, so that what is painted goes to a sheet of cairo's own.
    // Read once per painter, so a region is painted at one level throughout.
    QualityLevel _quality = Quality::smoothing();
    const DrawCommand* _command = nullptr;
    PixelBox _clip;
};

} // namespace

// The two ends of a group have the same bounds and its content lies within them, so a group is skipped whole.
void PaintRegion(cairo_surface_t* surface, std::span<const DrawCommand> commands, const PixelBox& region,
                 ShapeCache* shapes) {
    CairoPainter painter(surface, shapes);
    for (const DrawCommand& command : commands) {
        if (const PixelBox clip = command.bounds.Intersection(region); !clip.empty())
            painter.Run(command, clip);
    }
}

} // namespace mirvel
