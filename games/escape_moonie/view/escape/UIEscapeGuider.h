#pragma once

#include "UI/Escape/EscapeGuider.h"
#include "games/escape_moonie/model/escape/EscapeSolver.h"

namespace mirvel::UI::Escape {

// The ghost of a block, at the place to which a step of the solution takes it.
class UIEscapeGuider : public UIEscapeGuiderFields {
public:
    void Init(const escape::SolveStep& solveStep);

    int GetFirstBlockIndex() const { return _lstSolveBlockIndex.front(); }
    const std::vector<int>& GetBlockIndexs() const { return _lstSolveBlockIndex; }

private:
    std::vector<int> _lstSolveBlockIndex;
};

} // namespace mirvel::UI::Escape
