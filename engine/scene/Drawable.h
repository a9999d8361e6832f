#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace mirvel {

class Canvas;

// A behaviour that shows while it is enabled and active: through the cameras, or through the canvas of widgets
// or the host that its object lies under.
class Drawable : public Behaviour {
public:
    // Higher is drawn later, by layer and then by order; equals go in the order of the tree.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The canvas is in world space with y up. To draw in the object's own, apply object().localToWorld().
    virtual void Draw(Canvas& canvas) = 0;
};

// Draws those that are showing, sorted.
void DrawSorted(Canvas& canvas, std::vector<Drawable*> drawables);

} // namespace mirvel
