#pragma once

#include <cairo.h>

#include <memory>

#include "engine/core/Color.h"
#include "engine/graphics/Path.h"

namespace mirvel {

template <auto FREE>
struct FreeWith {
    void operator()(auto* object) const { FREE(object); }
};

// Owns an object of a C library that FREE lets go of.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, FreeWith<FREE>>;

using CairoContext = Owned<cairo_t, &cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, &cairo_surface_destroy>;

inline void SetSourceColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// Adds the path to the context's current path, in the context's own units.
inline void TracePath(cairo_t* cairo, const Path& path) {
    const Vec2* next = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        if (verb == Path::Verb::Close) {
            cairo_close_path(cairo);
        } else if (verb == Path::Verb::Curve) {
            cairo_curve_to(cairo, next[0].x, next[0].y, next[1].x, next[1].y, next[2].x, next[2].y);
            next += 3;
        } else {
            (verb == Path::Verb::Move ? cairo_move_to : cairo_line_to)(cairo, next->x, next->y);
            ++next;
        }
    }
}

} // namespace mirvel
