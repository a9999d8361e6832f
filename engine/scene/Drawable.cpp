#include "engine/scene/Drawable.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace mirvel {

void DrawSorted(Canvas& canvas, std::vector<Drawable*> drawables) {
    std::ranges::stable_sort(drawables, {}, [](const Drawable* drawable) {
        return std::pair(drawable->sortingLayer, drawable->sortingOrder);
    });
    for (Drawable* drawable : drawables) {
        if (!drawable->isActiveAndEnabled())
            continue;
        const CanvasScope scope(canvas);
        drawable->Draw(canvas);
    }
}

} // namespace mirvel
