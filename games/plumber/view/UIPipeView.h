#pragma once

#include "UI/Plumber/PipeView.h"
#include "games/plumber/model/PipeModel.h"

namespace mirvel::UI::Plumber {

// The picture of one pipe, in play and in the editor: it follows the pipe's colour and turns after it.
// The five kinds differ in their art alone. The view shares its pipe, so a new stage cannot pull it away.
class UIPipeView : public UIPipeViewFields {
public:
    // Adds a bound view for each pipe of a cell to `node`, which owns them.
    static std::vector<UIPipeView*> ShowCell(Component& node, const plumber::PipeList& cell);

    virtual void BindPipe(const plumber::PipePtr& pipeModel);

protected:
    plumber::PipePtr _pipeModel;

private:
    void OnColorChange();
    void RotatePipeUI();
    void OnTurnShown();
    void ShowRotation(float degrees);

    Tween _turning;
};

} // namespace mirvel::UI::Plumber
