#include "engine/effects/Trail.h"

#include "engine/graphics/Canvas.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {

void Trail::OnUpdate() {
    const Vec2 position = object().position();
    if (_points.empty() || _points.back().position != position)
        _points.push_back({position, Time::now()});
    // The last point stays however old it is: the next move begins there.
    while (_points.size() > 1 && _points.front().time <= Time::now() - seconds)
        _points.pop_front();
    if (_points.size() == 1)
        _points.front().time = Time::now();
}

// A round-ended stroke for each step, thinner with age, keeps sharp turns clean.
void Trail::Draw(Canvas& canvas) {
    for (size_t index = 1; index < _points.size(); ++index) {
        const float freshness = 1 - static_cast<float>(Time::now() - _points[index - 1].time) / seconds;
        Path step;
        step.MoveTo(_points[index - 1].position).LineTo(_points[index].position);
        canvas.Stroke(step, paint.color(), {.width = width * widthMultiplier * Clamp01(freshness)});
    }
}

} // namespace mirvel
