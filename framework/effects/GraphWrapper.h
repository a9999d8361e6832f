#pragma once

#include "engine/scene/HostedObject.h"
#include "engine/scene/SceneObject.h"
#include "framework/config/GlobalData.h"
#include "ui/toolkit/controls/Graph.h"

namespace mirvel {

// Shows a scene object that is designed in world units at a graph's origin, in place of what the graph showed.
// The object is destroyed with this.
class GraphWrapper : public Owner {
public:
    GraphWrapper(Graph& holder, SceneObject& object) : _hosted(object) {
        object.localScale = Vec2(GlobalData::PIXELS_PER_UNIT);
        holder.onDraw = {this, [this, &holder](Canvas& canvas) {
                             _hosted.Place(holder.ToRoot());
                             _hosted.Draw(canvas);
                         }};
    }

private:
    HostedObject _hosted;
};

} // namespace mirvel
