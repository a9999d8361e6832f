#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace mirvel {

// Adds each UI package to the toolkit once, and remembers which ones a restart removes.
class UITool {
public:
    static constexpr const char* UI_DIR = "UI/";

    // Calls `onComplete` before it returns. A package that cannot be added is logged, nothing is called,
    // and the next request tries again.
    static void LoadUIPackage(std::string_view packageName, Action onComplete, bool needDisposeWhenRestart = true,
                              std::string_view dirOffset = "");
    // True when the package is there afterwards.
    static bool LoadUIPackage(std::string_view packageName);

    static void RemovePackage(std::string_view packageName);
    // Removes those flagged `needDisposeWhenRestart`.
    static void RemoveAllPackage();
};

} // namespace mirvel
