/*
 * Paints a raster through a transform that can be inverted, by walking the target's pixels and
 * finding where each lies in the source. The four source pixels around that point are mixed by
 * distance, weakened by alpha and laid over the target. Along a row, positions run in fixed point
 * and colours in packed lanes, so the inner loop needs no floating point. The clip must lie within
 * the target, as rows and columns are not checked against it.
 */
#include "engine/graphics/paint/Resampler.h"

#include <cstdint>

namespace mirvel {
namespace {

// A premultiplied 0xAARRGGBB pixel spread over four 16-bit lanes, so that one multiplication weighs all channels.
using Lanes = uint64_t;
constexpr Lanes LOW_BYTES = 0x00FF00FF00FF00FF;
constexpr int FRACTION_BITS = 16;
constexpr int64_t ONE = int64_t{1} << FRACTION_BITS;

// From the top the lanes are alpha, green, red and blue: 0x80402010 becomes 0x0080002000400010.
Lanes Spread(uint32_t pixel) {
    return (pixel & 0x00FF00FF) | static_cast<Lanes>(pixel & 0xFF00FF00) << 24;
}

uint32_t Pack(Lanes lanes) {
    return static_cast<uint32_t>((lanes & 0x00FF00FF) | (lanes >> 24 & 0xFF00FF00));
}

// Between two pixels by a weight of 0 to 256 for the second.
Lanes Mix(Lanes first, Lanes second, uint32_t weight) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 and cannot spill into the
    // next.
    return (first * (256 - weight) + second * weight) >> 8 & LOW_BYTES;
}

// The source laid over the target.
uint32_t Over(Lanes source, uint32_t target) {
    const Lanes rest = 255 - (source >> 48);
    Lanes kept = Spread(target) * rest + 0x0080008000800080;
    // Divides by 255 with rounding: 200 * 127 + 128 is 25528, and adding its upper byte, 99, gives
    // 25627, whose upper byte is 100.
    kept = (kept + (kept >> 8 & LOW_BYTES)) >> 8 & LOW_BYTES;
    const Lanes sum = source + kept;
    // A sum above 255 has bit 8 set, which turns 0x100 into 0xFF and fills the lane; otherwise the
    // 0x100 is masked away.
    return Pack((sum | (0x0100010001000100 - (sum >> 8 & 0x0001000100010001))) & LOW_BYTES);
}

} // namespace

void PaintResampled(cairo_surface_t* target, const Raster& raster, const Affine& toPixels, float alpha,
                    const PixelBox& clip) {
    cairo_surface_t* source = raster.surface.get();
    cairo_surface_flush(target);
    cairo_surface_flush(source);
    auto* targetPixels = cairo_image_surface_get_data(target);
    const auto* sourcePixels = cairo_image_surface_get_data(source);
    if (!targetPixels || !sourcePixels)
        return;
    const int targetStride = cairo_image_surface_get_stride(target);
    const int sourceStride = cairo_image_surface_get_stride(source);
    const IVec2 size = raster.size;
    const auto rowOf = [&](int y) {
        return reinterpret_cast<const uint32_t*>(sourcePixels + static_cast<ptrdiff_t>(y) * sourceStride);
    };
    // Outside the raster all is clear.
    const auto at = [&](int x, int y) -> Lanes {
        return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : Spread(rowOf(y)[x]);
    };

    // From the centre of a target pixel to the source, where pixel centres lie at whole numbers.
    const Affine back = toPixels.Inverse();
    const int64_t stepX = std::llround(back.xAxis.x * ONE);
    const int64_t stepY = std::llround(back.xAxis.y * ONE);
    const uint32_t opacity = std::lround(Clamp01(alpha) * 256);
    for (int row = clip.min.y; row < clip.max.y; ++row) {
        // Each row starts afresh from the transform, so the rounding of the steps adds up along
        // one row at most.
        const Vec2 first = back(Vec2(clip.min.x + 0.5f, row + 0.5f)) - 0.5f;
        int64_t u = std::llround(double(first.x) * ONE);
        int64_t v = std::llround(double(first.y) * ONE);
        auto* line = reinterpret_cast<uint32_t*>(targetPixels + static_cast<ptrdiff_t>(row) * targetStride);
        for (int column = clip.min.x; column < clip.max.x; ++column, u += stepX, v += stepY) {
            // The shift rounds down below zero too: -0.25 gives x = -1 and a weight of 192 for
            // pixel 0.
            const int x = static_cast<int>(u >> FRACTION_BITS);
            const int y = static_cast<int>(v >> FRACTION_BITS);
            // At -1 the raster's first pixels still take part, so its edge fades out.
            if (x < -1 || y < -1 || x >= size.x || y >= size.y)
                continue;
            const auto across = static_cast<uint32_t>(u >> (FRACTION_BITS - 8) & 0xFF);
            const auto down = static_cast<uint32_t>(v >> (FRACTION_BITS - 8) & 0xFF);
            Lanes sample = 0;
            if (x >= 0 && y >= 0 && x + 1 < size.x && y + 1 < size.y) {
                const uint32_t* top = rowOf(y) + x;
                const uint32_t* bottom = rowOf(y + 1) + x;
                if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0)
                    continue;
                sample = Mix(Mix(Spread(top[0]), Spread(top[1]), across),
                             Mix(Spread(bottom[0]), Spread(bottom[1]), across), down);
            } else {
                sample = Mix(Mix(at(x, y), at(x + 1, y), across), Mix(at(x, y + 1), at(x + 1, y + 1), across), down);
            }
            if (opacity < 256)
                sample = sample * opacity >> 8 & LOW_BYTES;
            if (sample != 0)
                line[column] = Over(sample, line[column]);
        }
    }
    cairo_surface_mark_dirty_rectangle(target, clip.min.x, clip.min.y, clip.size().x, clip.size().y);
}

} // namespace mirvel
