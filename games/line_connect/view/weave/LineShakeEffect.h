#pragma once

#include <optional>

#include "engine/scene/HostedObject.h"
#include "ui/toolkit/core/Element.h"

namespace mirvel::line_connect {

// A plucked string that stands in for a line while it swings to rest. It owns a copy of the effect's template
// and belongs at the origin of the line's parent.
class LineShakeEffect : public Element {
public:
    static void RegisterTemplate();

    LineShakeEffect();
    void Dispose() override;

    float seconds() const;
    // Its first swing goes to the line's left, as seen along the line, or else to its right.
    void Play(const Element& line, Color color, bool swingsLeft);
    void Stop();

    void DrawContent(Canvas& canvas) override;

private:
    SceneObject* effect() const { return _wrapper ? _wrapper->object() : nullptr; }

    std::optional<HostedObject> _wrapper;
};

} // namespace mirvel::line_connect
