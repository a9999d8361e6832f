/*
 * Measures, tests and reshapes polygons held as closed rings of vertices. The work goes edge by
 * edge: EdgeAt joins a vertex to the next, and Edge tells which side a point is on, how far away
 * it is and whether two edges meet. IsSimple and EdgesMeet compare pairs of edges, while
 * InnermostPoint combines Contains with the distance to the outline. No method changes the polygon
 * it is called on; Moved and Offset return altered copies.
 */
#include "engine/geometry/Polygon.h"

#include <limits>

namespace mirvel {
namespace {

constexpr double EPSILON = 1e-9;
constexpr int INNERMOST_SAMPLES = 24;

double CrossProduct(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

struct Edge {
    Point from;
    Point to;

    // Points out of a polygon of positive area.
    Point Normal() const {
        const double length = glm::distance(from, to);
        if (length < EPSILON)
            throw GeometryError("an edge has no length");
        // The top edge of a rectangle, from (0, 0) to (2, 0), gives (0, -2) / 2 = (0, -1): up, and
        // so outwards with y down.
        return Point(to.y - from.y, from.x - to.x) / length;
    }

    int SideOf(Point point) const {
        const double side = CrossProduct(to - from, point - from);
        return (side > EPSILON) - (side < -EPSILON);
    }

    double DistanceTo(Point point) const {
        const Point along = to - from;
        // Held to 0..1 so that a point beyond an end is measured to that end. For the edge (0, 0)
        // to (4, 0) and the point (7, 4) the share is 28 / 16, cut to 1, and the distance is 5.
        const double share = std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0, 1.0);
        return glm::distance(point, from + along * share);
    }

    bool Meets(const Edge& other) const {
        // Positive on an axis where the bounding boxes are apart. Edges in one line have 0 for all
        // four sides, so only this keeps two separate ones from meeting.
        const Point gap = glm::max(glm::min(from, to), glm::min(other.from, other.to)) -
                          glm::min(glm::max(from, to), glm::max(other.from, other.to));
        return gap.x <= EPSILON && gap.y <= EPSILON && SideOf(other.from) * SideOf(other.to) <= 0 &&
               other.SideOf(from) * other.SideOf(to) <= 0;
    }
};

// The edge that starts at a vertex; the index wraps.
Edge EdgeAt(const Polygon& polygon, size_t index) {
    // The vertices must not be empty, or the remainder divides by zero. The callers ask from loops
    // over the vertices, which do not run for an empty polygon.
    const size_t count = polygon.vertices.size();
    return {polygon.vertices[index % count], polygon.vertices[(index + 1) % count]};
}

double DistanceToOutline(const Polygon& polygon, Point point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t index = 0; index < polygon.vertices.size(); ++index)
        nearest = std::min(nearest, EdgeAt(polygon, index).DistanceTo(point));
    return nearest;
}

} // namespace

Polygon Polygon::Rectangle(Point min, Point max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

Polygon::Box Polygon::Bounds() const {
    if (vertices.empty())
        return {};
    Box box{vertices.front(), vertices.front()};
    for (const Point vertex : vertices)
        box = {glm::min(box.min, vertex), glm::max(box.max, vertex)};
    return box;
}

double Polygon::SignedArea() const {
    double doubled = 0;
    // Each term is twice the signed triangle between the origin and an edge. A rectangle from (0,
    // 0) to (2, 3) sums 0 + 6 + 6 + 0, which halves to 6.
    for (size_t index = 0; index < vertices.size(); ++index)
        doubled += CrossProduct(vertices[index], EdgeAt(*this, index).to);
    return doubled / 2;
}

double Polygon::Perimeter() const {
    double length = 0;
    for (size_t index = 0; index < vertices.size(); ++index)
        length += glm::distance(vertices[index], EdgeAt(*this, index).to);
    return length;
}

bool Polygon::IsSimple() const {
    const size_t count = vertices.size();
    for (size_t first = 0; first < count; ++first) {
        // Neighbours share a corner and would count as meeting. The last edge is also a neighbour
        // of the first, so a square compares only edges 0 with 2 and 1 with 3.
        const size_t end = first == 0 ? count - 1 : count;
        for (size_t second = first + 2; second < end; ++second) {
            if (EdgeAt(*this, first).Meets(EdgeAt(*this, second)))
                return false;
        }
    }
    return std::abs(SignedArea()) > EPSILON;
}

Point Polygon::InnermostPoint() const {
    const Box box = Bounds();
    // What is returned when no sample falls inside, as with an empty or very thin polygon.
    Point innermost = box.min;
    double greatestDepth = 0;
    for (int line = 1; line < INNERMOST_SAMPLES; ++line) {
        for (int column = 1; column < INNERMOST_SAMPLES; ++column) {
            // Samples run from 1/24 to 23/24 of the box each way, leaving out its border, where
            // the depth could only be 0.
            const Point point = box.min + box.size() * Point(column, line) / double{INNERMOST_SAMPLES};
            if (const double depth = Contains(point) ? DistanceToOutline(*this, point) : 0; depth > greatestDepth) {
                greatestDepth = depth;
                innermost = point;
            }
        }
    }
    return innermost;
}

Polygon Polygon::Moved(Point by) const {
    Polygon moved = *this;
    for (Point& vertex : moved.vertices)
        vertex += by;
    return moved;
}

Polygon Polygon::Offset(double distance) const {
    Polygon offset = *this;
    for (size_t index = 0; index < vertices.size(); ++index) {
        // Adding the count before taking one away keeps the unsigned index from wrapping below
        // zero at the first vertex.
        const Point before = EdgeAt(*this, index + vertices.size() - 1).Normal();
        const Point after = EdgeAt(*this, index).Normal();
        // The moved edges cross on the bisector. For edges in one line this is simply their normal.
        const double spread = 1 + glm::dot(before, after);
        if (spread < EPSILON)
            throw GeometryError("an edge doubles back");
        // Moves both edges by exactly the distance. At a right angle the spread is 1 and a corner
        // moves by the sum of both normals; in one line it is 2, which halves the doubled normal.
        offset.vertices[index] += (before + after) * (distance / spread);
    }
    return offset;
}

bool Polygon::EdgesMeet(const Polygon& other) const {
    for (size_t own = 0; own < vertices.size(); ++own) {
        const Edge edge = EdgeAt(*this, own);
        for (size_t theirs = 0; theirs < other.vertices.size(); ++theirs) {
            if (edge.Meets(EdgeAt(other, theirs)))
                return true;
        }
    }
    return false;
}

bool Polygon::Contains(Point point) const {
    bool inside = false;
    for (size_t index = 0; index < vertices.size(); ++index) {
        const auto [from, to] = EdgeAt(*this, index);
        // Counting an end as above on one side of the comparison only makes a ray through a vertex
        // cross once, not twice. It also leaves out level edges, which would divide by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

bool Polygon::Contains(const Polygon& other) const {
    // The vertices alone do not settle it: an edge between two inside points can still pass out
    // across a notch.
    return std::ranges::all_of(other.vertices, [this](Point vertex) { return Contains(vertex); }) && !EdgesMeet(other);
}

} // namespace mirvel
