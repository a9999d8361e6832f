#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"

namespace mirvel {

using Point = glm::dvec2;

struct GeometryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A closed ring of vertices. Its area is positive when they run clockwise with y pointing down.
struct Polygon {
    struct Box {
        Point min{};
        Point max{};

        Point size() const { return max - min; }
    };

    std::vector<Point> vertices;

    static Polygon Rectangle(Point min, Point max);

    Box Bounds() const;
    double SignedArea() const;
    double Perimeter() const;
    // At least three vertices, and no edge meets another but at the corner that they share.
    bool IsSimple() const;
    // A point inside that is about as far from the outline as any: where a label fits.
    Point InnermostPoint() const;

    Polygon Moved(Point by) const;
    // Moves every edge outwards and keeps the corners sharp; a negative distance, or a negative area, shrinks it.
    // Throws GeometryError when an edge has no length or doubles back.
    Polygon Offset(double distance) const;

    // Touching counts.
    bool EdgesMeet(const Polygon& other) const;
    // A point on the outline may count either way.
    bool Contains(Point point) const;
    // Wholly inside, without touching the outline.
    bool Contains(const Polygon& other) const;

    bool operator==(const Polygon&) const = default;
};

// The rings around what the polygons cover together, without needless vertices; a hole has a negative area.
// The polygons must have positive areas. Cracks that rounding has left between them are closed.
std::vector<Polygon> Union(std::span<const Polygon> polygons);

} // namespace mirvel
