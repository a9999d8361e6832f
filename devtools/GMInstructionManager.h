#pragma once

#include <string_view>

namespace mirvel {

// Where typed developer instructions would be interpreted. None is known, and the console does not ask here.
class GMInstructionManagerBase {
public:
    virtual ~GMInstructionManagerBase() = default;

    // Whether the instruction was handled.
    virtual bool GMInstructionHandle(std::string_view /*gmInstruction*/) { return false; }
};

class GMInstructionManager final : public GMInstructionManagerBase {
public:
    static GMInstructionManager& inst() {
        static GMInstructionManager manager;
        return manager;
    }
};

} // namespace mirvel
