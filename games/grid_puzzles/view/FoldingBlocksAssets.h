#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Slab.h"
#include "engine/scene/Template.h"

namespace mirvel::grid_puzzles {

// How the folding game's board looks and sounds. It sits on its own template and is read from there.
class FoldingBlocksAssets : public Behaviour {
public:
    static constexpr const char* SHAKE = "Shake";
    static constexpr const char* CARD = "Card";
    static constexpr const char* TIP = "Tip";

    static void RegisterTemplate();

    // Set by the entry object, for the rest of the process.
    static inline Weak<FoldingBlocksAssets> inst;

    Template::Ref gameHolder;              // Has an animator with the clip SHAKE, and the child CARD.
    Template::Ref blockBg;                 // One unit square.
    Template::Ref block;                   // The same, with the hint marker TIP.
    std::vector<SlabMaterial> arrBlockMat; // By colour.
    AudioClip::Ref foldSound;
    AudioClip::Ref refuseSound;
    AudioClip::Ref undoSound;
};

} // namespace mirvel::grid_puzzles
