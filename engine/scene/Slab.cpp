/*
 * Draws rounded plates in two ways, chosen by whether their hinge is turned. A resting slab is a
 * flat picture, taken from a cache keyed by its look and placed by one transform. A turned slab
 * gets a Pose, which projects its outline point by point, and is drawn as shadow, body and face.
 * Both ways use RISE_PER_LIFT for the visible side, so a slab does not jump when its turn begins
 * or ends.
 */
#include "engine/scene/Slab.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

constexpr float RISE_PER_LIFT = 0.35f; // How far up the screen a point moves for each unit that it comes nearer.
constexpr float EYE_DISTANCE = 14;
// Limits the growth in Project to 14 / (14 - 7) = 2 times.
constexpr float MAX_LIFT = EYE_DISTANCE / 2; // Anything nearer grows no further.
constexpr Vec2 SHADOW_PER_LIFT{0.18f, -0.22f};
constexpr Color SHADOW{0.04f, 0.05f, 0.16f, 0.2f};
constexpr Vec3 TOWARDS_LIGHT{-0.36f, 0.48f, -0.8f};
constexpr float CONTRAST = 0.22f;
constexpr int POINTS_PER_CORNER = 5;
constexpr size_t MOST_RESTING_LOOKS = 64;

// A slab's place in space, from its own units to the screen's world.
class Pose {
public:
    explicit Pose(const Slab& slab)
        : _toParent(Affine::Translation(slab.object().localPosition) * Affine::Rotation(slab.object().localRotation) *
                    Affine::Scaling(slab.object().localScale)),
          _parentToWorld(slab.object().localToWorld() * _toParent.Inverse()),
          _pivot(slab.hinge.pivot),
          _turn(glm::angleAxis(Radians(slab.hinge.degrees), slab.hinge.axis)),
          _depthScale(slab.object().localScale.x) {}

    // Negative z is nearer, so it raises and enlarges a point. With the pivot at the origin, a
    // point at x = 1 turned 90 degrees about the axis (0, 1, 0) reaches z = -1, grows by 14 / 13
    // and lands at about (0, 0.38). Points behind the plane sink but do not shrink.
    Vec2 Project(Vec2 point, float depth) const {
        const Vec3 at = FromPivot(point, depth);
        const float nearness = EYE_DISTANCE / (EYE_DISTANCE - std::clamp(-at.z, 0.0f, MAX_LIFT));
        return _parentToWorld(_pivot + Vec2(at.x, at.y - at.z * RISE_PER_LIFT) * nearness);
    }

    // Leaves out perspective and thickness. At z = -1 the shadow is shifted by (0.18, -0.22), and
    // at z = 0 it lies right under the face.
    Vec2 Shadow(Vec2 point) const {
        const Vec3 at = FromPivot(point, 0);
        return _parentToWorld(_pivot + Vec2(at) - SHADOW_PER_LIFT * at.z);
    }

    // Compares the winding of the projected axes instead of the angle, since the slanted view
    // shows the back at other angles than 90 degrees. A slab centred on its pivot and turned about
    // (1, 0, 0) shows it from about 71 degrees.
    bool ShowsBack() const {
        const Vec2 middle = Project({0, 0}, 0);
        return Cross(Project({1, 0}, 0) - middle, Project({0, 1}, 0) - middle) < 0;
    }

    // A face that lies flat keeps its colour.
    Color Lit(Color color) const {
        const Vec3 normal = _turn * Vec3(0, 0, ShowsBack() ? 1 : -1);
        // At rest the normal is (0, 0, -1), the dot product is 0.8 and the sum is 0. The gain
        // stays between -0.396 and 0.044, so faces darken far more than they brighten.
        const float gain = (glm::dot(normal, TOWARDS_LIGHT) + TOWARDS_LIGHT.z) * CONTRAST;
        return Lerp(color, (gain > 0 ? Color::White() : Color::Black()).WithAlpha(color.a), std::abs(gain));
    }

private:
    // Depth has no scale of its own and follows the horizontal one, applied before the turn.
    Vec3 FromPivot(Vec2 point, float depth) const {
        return _turn * Vec3(_toParent(point) - _pivot, depth * _depthScale);
    }

    // Must stay declared before _parentToWorld, whose initialiser uses it.
    Affine _toParent;
    Affine _parentToWorld;
    Vec2 _pivot;
    glm::quat _turn;
    float _depthScale;
};

// Runs counter-clockwise with 20 points, five for each corner, even when the radius is 0 and they
// coincide. For size (2, 1) and radius 0.25 the first corner's centre is (0.75, 0.25) and its arc
// goes from (1, 0.25) to (0.75, 0.5).
std::vector<Vec2> Outline(const Slab& slab) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = glm::sign(Rotate({1, 1}, 90.0f * corner)) * (slab.size / 2.0f - slab.cornerRadius);
        for (int step = 0; step < POINTS_PER_CORNER; ++step)
            outline.push_back(center +
                              Rotate({slab.cornerRadius, 0}, 90 * (corner + step / (POINTS_PER_CORNER - 1.0f))));
    }
    return outline;
}

// Builds the lower chain from left to right, then the upper one on the way back. Points on a
// straight edge and duplicates are dropped by the test for <= 0. The input must not be empty.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        // Keeps the second half from removing points that belong to the first.
        const size_t kept = hull.size() + 1;
        for (const Vec2 point : points) {
            while (hull.size() > kept && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each half is also the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

template <class Map>
Path Mapped(const Path& path, Map map) {
    Path mapped;
    auto point = path.points().begin();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move:
                mapped.MoveTo(map(*point++));
                break;
            case Path::Verb::Line:
                mapped.LineTo(map(*point++));
                break;
            case Path::Verb::Close:
                mapped.Close();
                break;
            case Path::Verb::Curve:
                // Only the control points are mapped, so under perspective the curve is a close
                // likeness, not exact.
                mapped.CurveTo(map(point[0]), map(point[1]), map(point[2]));
                point += 3;
                break;
        }
    }
    return mapped;
}

// What a resting slab shows: its face and, below it, the strip of its side that shows.
struct RestingLook {
    // Everything that changes the picture must be a member here, or slabs that differ in it would
    // share one picture.
    Vec2 size;
    float cornerRadius;
    float edge;
    SlabMaterial material;
    bool operator==(const RestingLook&) const = default;
};

// In the picture's units, y runs down from the top of the face.
Picture::Ref Draw(const RestingLook& look) {
    const Vec2 size = look.size;
    std::vector<std::pair<Path, Paint>> fills;
    if (look.edge > 0) {
        // Only the strip that shows: a board's card is large, and would be covered twice.
        const float height = std::min(size.y, 2 * look.cornerRadius) + look.edge;
        // The strip reaches up behind the face by twice the radius, which hides its own upper
        // corners. With height 6, radius 0.5 and edge 0.2 it runs from 5 to 6.2.
        fills.emplace_back(Path::Rectangle({0, size.y + look.edge - height, size.x, height}, look.cornerRadius),
                           look.material.side);
    }
    fills.emplace_back(Path::Rectangle(Rect::At({0, 0}, size), look.cornerRadius), look.material.face);
    if (!look.material.emblem.empty()) {
        fills.emplace_back(
            look.material.emblem.Transformed(Affine::Translation(size / 2.0f) * Affine::Scaling({1, -1})),
            look.material.emblemColor);
    }
    return Picture::Filled({size.x, size.y + look.edge}, std::move(fills));
}

// Slabs that look alike share one picture, which is rasterised once for each size on the screen.
Picture::Ref PictureOf(const RestingLook& look) {
    static std::vector<std::pair<RestingLook, Picture::Ref>> known;
    for (const auto& [each, picture] : known) {
        if (each == look)
            return picture;
    }
    // Dropping everything keeps a slab whose size is animated from growing the list without end;
    // looks still in use are drawn again.
    if (known.size() >= MOST_RESTING_LOOKS)
        known.clear();
    return known.emplace_back(look, Draw(look)).second;
}

void DrawResting(Canvas& canvas, const Slab& slab) {
    const float edge = slab.thickness > 0 ? slab.thickness * RISE_PER_LIFT : 0;
    const Picture::Ref picture = PictureOf({slab.size, slab.cornerRadius, edge, slab.material});
    const CanvasScope scope(canvas);
    canvas.Transform(slab.object().localToWorld() * Affine::Scaling({1, -1}));
    // The picture is taller than the face by the edge, which hangs below, so the face itself stays
    // centred on the object.
    canvas.DrawPicture(picture, Rect::At(-slab.size / 2.0f, picture->size()));
}

void DrawShadow(Canvas& canvas, const Slab& slab, const Pose& pose) {
    canvas.Fill(Mapped(Path::Polygon(Outline(slab)), [&](Vec2 point) { return pose.Shadow(point); }), SHADOW);
}

// The outline is convex, so the hull of its projected front and rear points is the silhouette of
// the whole plate.
void DrawBody(Canvas& canvas, const Slab& slab, const Pose& pose) {
    std::vector<Vec2> corners;
    for (const Vec2 point : Outline(slab))
        corners.insert(corners.end(), {pose.Project(point, 0), pose.Project(point, slab.thickness)});
    canvas.Fill(Path::Polygon(ConvexHull(std::move(corners))), slab.material.side.color());
}

void DrawFace(Canvas& canvas, const Slab& slab, const Pose& pose) {
    // The back lies deeper by the thickness. The emblem uses the same points there, so it appears
    // mirrored.
    const auto project = [&, depth = pose.ShowsBack() ? slab.thickness : 0](Vec2 point) {
        return pose.Project(point, depth);
    };
    canvas.Fill(Mapped(Path::Polygon(Outline(slab)), project), pose.Lit(slab.material.face.color()));
    if (!slab.material.emblem.empty())
        canvas.Fill(Mapped(slab.material.emblem, project), pose.Lit(slab.material.emblemColor.color()));
}

} // namespace

void SlabRenderer::Draw(Canvas& canvas) {
    std::vector<Slab*> slabs = object().GetAllInChildren<Slab>();
    // Larger z is farther and goes first; slabs with equal z keep their order in the tree.
    std::ranges::stable_sort(slabs, std::greater(), &Slab::z);

    std::vector<std::pair<const Slab*, Pose>> turned;
    for (const Slab* slab : slabs) {
        if (slab->hinge.degrees == 0)
            DrawResting(canvas, *slab);
        else
            turned.emplace_back(slab, Pose(*slab));
    }
    // Within one plane no body can hide a face, so three passes need no sorting.
    for (const auto draw : {DrawShadow, DrawBody, DrawFace}) {
        // With all shadows drawn before the first body, a turned slab shades the resting ones but
        // no other turned one.
        for (const auto& [slab, pose] : turned)
            draw(canvas, *slab, pose);
    }
}

} // namespace mirvel
