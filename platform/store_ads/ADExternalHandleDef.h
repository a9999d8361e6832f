#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/scene/Camera.h"

namespace mirvel {

// The callback shapes that an ad network's adapter would be handed.
struct ADExternalHandleDef {
    using Text = const std::string&;

    using calleeBool2Void = Callback<void(bool)>; // For a closed video: whether it earned its reward.
    using calleeInt2Void = Callback<void(int)>;
    using calleeBytes2Void = Callback<void(std::span<const std::byte>)>;
    using calleeStr2Void = Callback<void(Text)>;
    using calleeVoid2Void = Action;
    using calleeString2Int = Callback<int(Text)>;
    using calleeVoid2Bool = Callback<bool()>;
    using calleeVoid2Int = Callback<int()>;
    using calleeMainThread = Callback<void(Action)>;
    using calleeFetchMainCamera = Callback<Camera*()>;
    using calleeCollectAD = Callback<void(Text strEvent, Text source, Text unit, Text reason, double loadSec,
                                          int64_t game, int64_t fcnt, int64_t ftotal, Text scene, Text group)>;
};

struct AdCamera {
    // The toolkit draws without a camera, so this is the scene's, if it has one.
    static Camera* FetchMainCamera() { return Camera::main(); }
};

} // namespace mirvel
