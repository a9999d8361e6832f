#pragma once

#include "framework/sound/SoundTool.h"

namespace mirvel {

// The sounds that start-up puts into the pool.
class GameAssets {
public:
    static GameAssets& inst() {
        static GameAssets assets;
        return assets;
    }

    void Init() { coinMoveSoundId = SoundTool::inst().LoadSound("Sound/Common/coin_move", "mp3"); }

    int coinMoveSoundId = 0;
};

} // namespace mirvel
