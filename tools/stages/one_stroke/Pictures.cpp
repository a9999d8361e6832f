/*
 * Holds the hand-drawn opening figures as point coordinates plus one stroke through them, and
 * turns each stroke into links. The links keep the order of the stroke, which WritePicture relies
 * on to get the answer without a search.
 */
#include "tools/stages/one_stroke/Pictures.h"

namespace mirvel::stages {
namespace {

// The links join the points in the order of one stroke.
Figure Picture(std::vector<Point> points, const std::vector<int>& stroke) {
    Figure figure{.points = std::move(points)};
    // Each pair of successive points is one link, so a stroke of five points gives four.
    for (size_t end = 1; end < stroke.size(); ++end)
        figure.links.push_back({stroke[end - 1], stroke[end]});
    return figure;
}

} // namespace

// Built on the first call and kept, so the reference stays valid. The position in the list is the
// stage: the first entry is stage 1. A tenth picture would take stage 10 of mode 1, where Lesson
// would draw it in place of the arrows. A stroke that ends where it began, as the kite's does,
// leaves no odd points; the house runs from 0 to 2, which have three links each.
const std::vector<Figure>& OpeningPictures() {
    // clang-format off
    static const std::vector<Figure> PICTURES{
        // Kite.
        Picture({{-1.9, 0.8}, {0, 2.6}, {1.9, 0.8}, {0, -1.9}}, {0, 1, 2, 3, 0}),
        // Star.
        Picture({{0, 2.3}, {2.42, 0.54}, {1.5, -2.31}, {-1.5, -2.31}, {-2.42, 0.54}}, {3, 0, 2, 4, 1, 3}),
        // Fish.
        Picture({{-2.45, 0}, {-0.7, 1.8}, {1.05, 0}, {-0.7, -1.8}, {2.45, 1.45}, {2.45, -1.45}},
                {0, 1, 2, 5, 4, 2, 3, 0}),
        // House.
        Picture({{-1.9, 0.7}, {0, 2.7}, {1.9, 0.7}, {1.9, -2.5}, {-1.9, -2.5}}, {0, 1, 2, 3, 4, 0, 2}),
        // Sailing boat.
        Picture({{0, 2.8}, {2.1, 0.1}, {0, 0.1}, {0, -1.1}, {-2.4, -1.1}, {-1.4, -2.6}, {1.4, -2.6}, {2.4, -1.1}},
                {2, 1, 0, 2, 3, 4, 5, 6, 7, 3}),
        // Open envelope.
        Picture({{-2.1, 0.8}, {0, 2.7}, {2.1, 0.8}, {2.1, -2.5}, {-2.1, -2.5}}, {4, 0, 1, 2, 0, 3, 2, 4, 3}),
        // Crown.
        Picture({{-2.45, 1.5}, {-1, 0}, {0, 2.3}, {1, 0}, {2.45, 1.5}, {1.9, -2}, {0, -2}, {-1.9, -2}},
                {1, 2, 3, 4, 5, 6, 7, 0, 1, 6, 3}),
        // Fox.
        Picture({{-2.1, 2.7}, {-0.7, 1.4}, {0.7, 1.4}, {2.1, 2.7}, {2.4, 0}, {0, -2.7}, {-2.4, 0}, {0, -0.8}},
                {6, 0, 1, 7, 2, 3, 4, 5, 6, 1, 2, 4}),
        // Rocket.
        Picture({{0, 3}, {-1, 1.5}, {1, 1.5}, {-1, -0.7}, {1, -0.7}, {-1, -2.2}, {1, -2.2}, {-2.4, -2.8}, {2.4, -2.8}},
                {5, 7, 3, 1, 0, 2, 1, 4, 2, 3, 5, 6, 4, 8, 6}),
    };
    // clang-format on
    return PICTURES;
}

} // namespace mirvel::stages
