#pragma once

#include "UI/Plumber/PipeNode.h"

namespace mirvel::UI::Plumber {

class UIPipeView;

// One cell of the play board, with the views of its pipes as children.
// A tap goes to the rules, and the cell takes no other until its views have shown the turn.
class UIPipeNode : public UIPipeNodeFields {
public:
    void InitInfo(int index);
    // The win's flourish.
    void RotateAllPipe();

protected:
    void ConstructFromXML() override;

private:
    void InitPipeUI();
    void OnPipeClick();
    void OnPipeUiRotateOver();

    int _indexInMap = 0;
    std::vector<UIPipeView*> _pipeUIs;
    size_t _uiRotateCount = 0; // Views that have finished the current turn.
};

} // namespace mirvel::UI::Plumber
