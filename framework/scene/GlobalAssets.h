#pragma once

#include "engine/scene/Template.h"

namespace mirvel {

// The templates that scene-drawn games share. It sits on the template "Prefabs/GlobalAssets" and is read from there.
class GlobalAssets : public Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/GlobalAssets";

    // Null when the template is missing.
    static inline Weak<GlobalAssets> inst;

    Template::Ref gameBgPrefab;
    Template::Ref guideFinger;
};

} // namespace mirvel
