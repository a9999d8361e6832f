#pragma once

#include "UI/Flow/FlowGridFrame.h"
#include "framework/types/ObjPool.h"

namespace mirvel::line_connect {

// Owns the cell components between stages, until the app restarts or quits.
class FlowFrameObjectPool : public Owner {
public:
    static FlowFrameObjectPool& inst();

    // What comes out of it is an empty cell at rest.
    ObjPool<Owned<UI::Flow::UIFlowGridFrame>> gridFramePool;

    void CLearGridPool() { gridFramePool.Clear(); }
    void Dispose() { CLearGridPool(); }

private:
    FlowFrameObjectPool();
};

} // namespace mirvel::line_connect
