#pragma once

#include "engine/core/Random.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Puts the right object on top of a random decoy.
class LevelScript_2 : public LevelScript {
public:
    ObjectRef _listobject;
    ObjectRef _objectRight;

private:
    void OnStart() override {
        if (!Require(_listobject->childCount() > 0, "a decoy"))
            return;
        const int rd = Random::inst().Range(0, _listobject->childCount());
        _objectRight->SetPosition(_listobject->child(rd).position());
    }
};

} // namespace mirvel::teaser
