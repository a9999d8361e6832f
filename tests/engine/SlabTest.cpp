/*
 * Renders two slabs on a table and reads single pixels back to follow one of them as it turns
 * about its hinge. The red and blue faces tell the slabs apart, green marks their sides, and white
 * is bare background.
 */
#include "engine/scene/Slab.h"

#include <gtest/gtest.h>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

TEST(Slab, ATurnLiftsItOverTheRestingOnesAndLaysItOnItsMirrorImage) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.background = Color::White();
    SceneObject& table = SceneObject::Create("Table");
    table.Add<SlabRenderer>();
    const auto add = [&](float x, Color face) -> Slab& {
        auto& slab = table.CreateChild("Slab").Add<Slab>();
        slab.object().localPosition.x = x;
        slab.thickness = 0.2f;
        slab.material = {.face = face, .side = GREEN};
        return slab;
    };
    Slab& turning = add(0.5f, RED);
    add(-0.5f, BLUE);
    Renderer renderer(Screen::SIZE);
    const auto colorAt = [&](float degrees, Vec2 world) {
        turning.hinge = {.axis = {0, -1, 0}, .degrees = degrees};
        renderer.Render();
        // WorldToScreen and PixelAt count y in opposite directions, hence the flip.
        return renderer.PixelAt(Screen::FlipY(camera.WorldToScreen(world)));
    };

    EXPECT_EQ(colorAt(0, {0.5f, 0}), RED);
    EXPECT_EQ(colorAt(0, {0.5f, -0.53f}), GREEN) << "its lower edge";
    EXPECT_EQ(colorAt(-90, {0.1f, 0.7f}), GREEN) << "on edge, and risen above where it lay";
    EXPECT_EQ(colorAt(-90, {0.5f, 0}), Color::White());
    // The blue slab rests at this very place, so red shows that the turned one lies on top.
    EXPECT_EQ(colorAt(-180, {-0.5f, 0}), RED);
}

} // namespace
} // namespace mirvel
