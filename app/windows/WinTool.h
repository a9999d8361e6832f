#pragma once

namespace mirvel {

// The window table: which class, frame and package each WindowId stands for.
class WinTool {
public:
    // Binds every package's component classes and registers its windows. Later calls do nothing.
    static void RegisteWindows();
};

} // namespace mirvel
