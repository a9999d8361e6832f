#include <gmock/gmock.h>

#include "engine/graphics/Renderer.h"
#include "tests/engine/Sketch.h"

namespace mirvel {
namespace {

// Small shapes drawn in two frames running are copied from then on, and look as they do when traced afresh.
TEST(ShapeCacheTest, KeptShapesPaintAsTracedOnes) {
    float drift = 0;
    Sketch sketch([&](Canvas& canvas) {
        for (int index = 0; index < 12; ++index) {
            const Vec2 place{30.0f + 47.3f * (index % 4), 40.0f + 61.7f * (index / 4)};
            const Color color = Color::Rgb(0x2288CC).WithAlpha(index % 2 ? 1 : 0.6f);
            canvas.FillRect(Rect::At(place, {40, 30}), color, 7);
            canvas.Fill(Path::Circle(place + Vec2{20 + drift, 45}, 9), color);
            canvas.Stroke(Path::Polyline(std::vector<Vec2>{place, place + Vec2{35, 12}, place + Vec2{10, 25}}),
                          Color::Rgb(0xCC4422), {.width = 5, .roundCaps = index % 3 == 0});
        }
        canvas.FillRect({0, 600, 640, 400}, Color::Rgb(0x44AA44), 12); // Too wide to keep.
    });
    Renderer kept(Screen::SIZE);
    std::vector<int> copied;
    for (int frame = 0; frame < 3; ++frame) {
        kept.Invalidate();
        kept.Render();
        copied.push_back(kept.copiedShapes());
    }
    EXPECT_THAT(copied, testing::ElementsAre(0, 36, 36));
    Renderer fresh(Screen::SIZE);
    fresh.Render();
    EXPECT_LE(GreatestDifference(kept, fresh), 1);

    // What moves by a fraction of a pixel in every frame is traced every time.
    for (int frame = 0; frame < 3; ++frame) {
        drift += 0.3f;
        kept.Invalidate();
        kept.Render();
        EXPECT_EQ(kept.copiedShapes(), 24);
    }
    Renderer moved(Screen::SIZE);
    moved.Render();
    EXPECT_LE(GreatestDifference(kept, moved), 1);
}

} // namespace
} // namespace mirvel
