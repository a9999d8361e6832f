#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "teaser/riddles/kit/Set.h"

namespace mirvel::teaser {

// What a level needs of a phone that a desktop lacks.
enum class StandIn { Turn, Shake, Pins, Wheel };

// Tells the player which control stands in for it, and shows its effect: the little phone turns and shakes,
// and pinned fingers leave a mark. Pins exist only while a tip offers them.
class StandInTip : public Drawable {
public:
    static void Add(Set& set, StandIn standIn);

    explicit StandInTip(StandIn standIn) : _standIn(standIn) {}

    void Draw(Canvas& canvas) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    StandIn _standIn;
    ObjectRef _icon;
};

} // namespace mirvel::teaser
