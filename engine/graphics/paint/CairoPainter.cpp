#include "engine/graphics/paint/CairoPainter.h"

#include "engine/graphics/Quality.h"
#include "engine/graphics/paint/RasterCache.h"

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

class CairoPainter {
public:
    explicit CairoPainter(cairo_surface_t* surface) : _context(cairo_create(surface)) {
        cairo_set_antialias(_cairo, SmoothingOf(Quality::smoothing()));
        cairo_set_fill_rule(_cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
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

    void Draw(const DrawCommand::FillRoundRect& fill) { Fill(Path::Rectangle(fill.rect, fill.radius)); }
    void Draw(const DrawCommand::FillPath& fill) { Fill(fill.path); }

    void Draw(const DrawCommand::StrokePath& stroke) {
        Prepare();
        const double dash = stroke.style.dash;
        cairo_set_dash(_cairo, &dash, dash > 0 ? 1 : 0, 0);
        cairo_set_line_width(_cairo, stroke.style.width);
        cairo_set_line_cap(_cairo, stroke.style.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        Trace(stroke.path);
        cairo_stroke(_cairo);
    }

    void Draw(const DrawCommand::PaintRaster& paint) {
        Prepare();
        cairo_set_source_surface(_cairo, paint.raster->surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(_cairo), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(_cairo, _command->color.a);
    }

    void Draw(const DrawCommand::BeginGroup&) {
        Prepare();
        cairo_push_group(_cairo);
    }

    // Popping a group also brings back the clip, matrix and operator that it was pushed with.
    void Draw(const DrawCommand::EndClip& end) {
        cairo_pop_group_to_source(_cairo);
        if (end.reversed)
            TraceClipBox();
        Trace(end.path);
        cairo_fill(_cairo);
    }

    void Draw(const DrawCommand::EndMask& end) {
        cairo_pop_group_to_source(_cairo);
        cairo_set_operator(_cairo, end.reversed ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_DEST_IN);
        cairo_paint(_cairo);
        cairo_pop_group_to_source(_cairo);
        cairo_paint(_cairo);
    }

    void Fill(const Path& path) {
        Prepare();
        Trace(path);
        cairo_fill(_cairo);
    }

    void Prepare() {
        cairo_identity_matrix(_cairo);
        cairo_reset_clip(_cairo);
        TraceClipBox();
        cairo_clip(_cairo);

        const auto& [xAxis, yAxis, offset] = _command->transform;
        const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, offset.x, offset.y};
        cairo_set_matrix(_cairo, &matrix);
        cairo_set_operator(_cairo, OperatorOf(_command->blend));
        SetSourceColor(_cairo, _command->color);
    }

    void TraceClipBox() { cairo_rectangle(_cairo, _clip.min.x, _clip.min.y, _clip.size().x, _clip.size().y); }

    void Trace(const Path& path) {
        const Vec2* next = path.points().data();
        for (const Path::Verb verb : path.verbs()) {
            if (verb == Path::Verb::Close) {
                cairo_close_path(_cairo);
            } else if (verb == Path::Verb::Curve) {
                cairo_curve_to(_cairo, next[0].x, next[0].y, next[1].x, next[1].y, next[2].x, next[2].y);
                next += 3;
            } else {
                (verb == Path::Verb::Move ? cairo_move_to : cairo_line_to)(_cairo, next->x, next->y);
                ++next;
            }
        }
    }

    CairoContext _context;
    cairo_t* _cairo = _context.get();
    const DrawCommand* _command = nullptr;
    PixelBox _clip;
};

} // namespace

// The two ends of a group have the same bounds and its content lies within them, so a group is skipped whole.
void PaintRegion(cairo_surface_t* surface, std::span<const DrawCommand> commands, const PixelBox& region) {
    CairoPainter painter(surface);
    for (const DrawCommand& command : commands) {
        if (const PixelBox clip = command.bounds.Intersection(region); !clip.empty())
            painter.Run(command, clip);
    }
}

} // namespace mirvel
