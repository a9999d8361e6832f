#pragma once

#include "engine/core/Callback.h"

namespace mirvel {

// The callback shapes that windows hand to shared components.
struct DelegateDef {
    using calleeVoid = Action;
    using calleeInt2Void = Callback<void(int param)>;
    using calleeBool2Void = Callback<void(bool param)>;
    using calleeVoid2Bool = Callback<bool()>;
    using calleeDelayInvoke = Callback<void(Action callee)>; // Asks the receiver to run `callee` later.
};

} // namespace mirvel
