/*
 * Adds particle effects to the UI, either at a fixed position or flying along a path. Both ways
 * create the component through `AddEffect`, which plays it at once, and end it through `Finish`. A
 * standing effect ends when its particles have played through, a flying one when its tween
 * arrives. Paths of more than two positions are first smoothed into many short legs, which are
 * then walked by length.
 */
#include "framework/effects/UIParticleTool.h"

#include "engine/core/Log.h"
#include "engine/effects/Trail.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

namespace {

// A Catmull-Rom curve through the points.
std::vector<Vec2> SmoothPath(const std::vector<Vec2>& points, int samplesPerLeg) {
    // Needs at least one point. Three points make two legs, and with 10 samples each the path has
    // 21 positions.
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, which gives the first and last legs the outer neighbours
    // they lack.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec2> path;
    for (int leg = 0; leg < last; ++leg) {
        const Vec2 a = at(leg - 1), b = at(leg), c = at(leg + 1), d = at(leg + 2);
        // `t` stops short of 1, because the next leg starts on the same point; the very last point
        // is added after the loops.
        for (int sample = 0; sample < samplesPerLeg; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samplesPerLeg);
            path.push_back(b +
                           t / 2 * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    path.push_back(points.back());
    return path;
}

Vec2 PointAlong(const std::vector<Vec2>& path, float share) {
    // The first pass turns the share into a distance, the second walks it off. With legs of 3 and
    // 1, a share of 0.9 is 3.6: the first leg uses up 3, and the point lies 0.6 along the second.
    float remaining = 0;
    for (size_t end = 1; end < path.size(); ++end)
        remaining += share * glm::distance(path[end - 1], path[end]);
    for (size_t end = 1; end < path.size(); ++end) {
        const float length = glm::distance(path[end - 1], path[end]);
        // The check on `length` prevents a division by zero where positions repeat and the share
        // is negative.
        if (remaining < length && length > 0)
            return Lerp(path[end - 1], path[end], remaining / length);
        remaining -= length;
    }
    // Reached at the full share, where no leg is longer than what remains.
    return path.back();
}

UIParticle* AddEffect(const Template::Ref& effect, Component& parent, const PlayParticleOptions& options) {
    if (effect)
        return parent.AddChild(MakeOwned<UIParticle>(effect, true, options.needZoom), options.childIndex);
    Log::Error("@UIParticleTool missing effect");
    // Completing here keeps a caller that waits for the end from waiting forever. It happens
    // before the null is returned.
    options.onPlayComplete();
    return nullptr;
}

Action Finish(UIParticle* particle, bool dispose, const Action& onPlayComplete) {
    return {particle, [=] {
                // Disposal comes first, so the caller's handler runs after the effect has left the
                // UI.
                if (dispose)
                    particle->Dispose();
                onPlayComplete();
            }};
}

} // namespace

UIParticle* UIParticleTool::PlayParticle(const Template::Ref& effect, Component& parent, Vec2 position,
                                         const PlayParticleOptions& options) {
    UIParticle* particle = AddEffect(effect, parent, options);
    if (particle) {
        particle->SetPosition(position);
        particle->onPlayComplete.Add(Finish(particle, options.autoDestroy, options.onPlayComplete));
    }
    return particle;
}

UIParticle* UIParticleTool::PlayParticle(const Template::Ref& effect, Vec2 position, Action onPlayComplete,
                                         bool needZoom) {
    return PlayParticle(effect, UIRoot::inst(), position,
                        {.onPlayComplete = std::move(onPlayComplete), .needZoom = needZoom});
}

Tween UIParticleTool::FlyParticle(const Template::Ref& effect, const std::vector<Vec2>& lstPaths, float duration,
                                  const FlyParticleOptions& options) {
    // A path that is too short returns an empty tween and does not call `onPlayComplete`.
    if (lstPaths.size() < 2) {
        Log::Error("@UIParticalTool fly ptah must more than 1 position!");
        return {};
    }
    Component* parent = options.parent ? options.parent : &UIRoot::inst();
    // The handler passed here serves only a missing template; otherwise `Finish` calls it when the
    // tween completes.
    UIParticle* particle = AddEffect(effect, *parent, {.onPlayComplete = options.onPlayComplete});
    if (!particle)
        return {};

    const auto path = lstPaths.size() == 2 ? lstPaths : SmoothPath(lstPaths, std::max(options.smooth, 1));
    // The path is in root coordinates, so each step converts into the parent's space, wherever the
    // parent is by then.
    const auto moveTo = [=](float share) { particle->SetPosition(parent->RootToLocal(PointAlong(path, share))); };
    moveTo(0);
    // Cleared only after the move to the start, so that no streak leads there from where the
    // effect was created. `particle()` is set by now, since the effect plays on creation.
    if (Trail* trail = particle->particle()->GetInChildren<Trail>())
        trail->Clear();
    return Tween::Progress(particle, {.seconds = duration, .ease = options.ease}, moveTo)
        .OnComplete(Finish(particle, true, options.onPlayComplete));
}

} // namespace mirvel
