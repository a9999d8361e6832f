#pragma once

namespace mirvel {

// What kind of device the game takes itself to be on.
struct PlatformTool {
    static constexpr int BANGS_HEIGHT = 60; // UI units kept free for a screen notch.

    static constexpr bool isIOS = false;
    static constexpr bool isAndroid = true;
    static constexpr bool hasBangs = false;

    static constexpr int NotchHeight() { return hasBangs ? BANGS_HEIGHT : 0; }
};

struct Capabilities {
    static constexpr int Platform = 11; // The code for Android.
    static constexpr const char* Os = "Android";
};

struct ChName {
    static constexpr const char* CH = "store";
};

} // namespace mirvel
