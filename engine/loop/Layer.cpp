#include "engine/loop/Layer.h"

#include <algorithm>
#include <ranges>

namespace mirvel {
namespace {

// Oldest first. At namespace scope, so that it outlives the layers that single instances hold.
constinit std::vector<Layer*> layers;

} // namespace

Layer::Layer(int order) : _order(order) {
    layers.push_back(this);
}

Layer::~Layer() {
    std::erase(layers, this);
}

Layer* Layer::At(Vec2 position) {
    const std::vector<Weak<Layer>> all = All();
    for (Layer* layer : all | std::views::reverse) {
        if (layer && layer->Takes(position))
            return layer;
    }
    return nullptr;
}

std::vector<Weak<Layer>> Layer::All() {
    std::vector<Layer*> sorted = layers;
    std::erase_if(sorted, [](const Layer* layer) { return layer->IsDisposed(); });
    std::ranges::stable_sort(sorted, {}, &Layer::order);
    return {sorted.begin(), sorted.end()};
}

} // namespace mirvel
