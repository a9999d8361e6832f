#pragma once

#include <cairo.h>

#include <memory>

#include "engine/core/Color.h"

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

} // namespace mirvel
