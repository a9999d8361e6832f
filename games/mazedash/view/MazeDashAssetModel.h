#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "games/mazedash/model/data/MazeDashConfigData.h"

namespace mirvel::mazedash {

// The particle effects that a stage may need, loaded before it opens. They are designed in UI units.
class MazeDashAssetModel {
public:
    static MazeDashAssetModel& inst();
    static void RegisterEffects();

    // Loads the teleport trail and every effect that an item kind names.
    void Init(const MazeDashConfigData& config);
    void Dispose() { _effects.clear(); }

    // Null for one that could not be loaded.
    Template::Ref GetEffect(std::string_view name) const;

private:
    std::map<std::string, Template::Ref, std::less<>> _effects;
};

} // namespace mirvel::mazedash
