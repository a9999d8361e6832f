/*
 * Measures one frame of a 9 by 9 board of rounded cells with digits, at two window widths. With
 * the second argument at 0 nothing changes between frames, so Render is timed finding that out; at
 * 1 each Render follows an Invalidate.
 */
#include <benchmark/benchmark.h>

#include "engine/graphics/Renderer.h"
#include "tests/engine/Sketch.h"

namespace mirvel {
namespace {

constexpr int SIDE = 9;
constexpr float PITCH = 65;

void DrawBoard(Canvas& canvas) {
    canvas.FillRect({16, 246, 608, 608}, Color::Rgb(0xE2DCCD), 28);
    canvas.FillRect({16, 240, 608, 608}, Color::White(), 28);
    for (int cell = 0; cell < SIDE * SIDE; ++cell) {
        // A cell is 65 - 3 = 62 wide. The last column starts at 28 + 8 * 65 = 548 and ends at 610,
        // inside the panel, which ends at 624.
        const Rect box = Rect::At(Vec2(28, 252) + Vec2(cell % SIDE, cell / SIDE) * PITCH, Vec2(PITCH - 3));
        const auto digit = TextLayout::Make(std::to_string(cell % 7 + 1), {.size = 36});
        canvas.FillRect(box, Color::Rgb(0xE9E4D8), 10);
        canvas.DrawText(digit, digit->OriginIn(box, Align::Center, VAlign::Middle), Color::Black());
    }
}

// The arguments are the window's width, and whether all of it is painted each frame.
void BoardOf81Cells(benchmark::State& state) {
    const Sketch board(&DrawBoard);
    Renderer renderer(Screen::SIZE * (static_cast<float>(state.range(0)) / Screen::WIDTH));
    // The first frame stays out of the timing, so the unpainted case starts from a finished
    // picture.
    renderer.Render();
    for (auto _ : state) {
        if (state.range(1))
            renderer.Invalidate();
        renderer.Render();
    }
}
BENCHMARK(BoardOf81Cells)
    ->ArgNames({"width", "painted"})
    ->ArgsProduct({{640, 1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mirvel
