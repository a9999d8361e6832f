#pragma once

#include <string>

#include "engine/audio/Audio.h"

namespace mirvel {

// The toolkit's settings.
struct UIConfig {
    static inline AudioClip::Ref buttonSound;
    static inline bool soundEnabled = true; // Of buttons and transitions.
    static inline bool bringWindowToFrontOnClick = true;
    static inline std::string modalWaitUrl; // The component that covers the screen during ShowModalWait.
};

} // namespace mirvel
