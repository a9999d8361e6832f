#pragma once

#include "UI/Plumber/PlumberPlayFrame.h"

namespace mirvel::UI::Plumber {

// The board of PlumberModel as a grid of cells, and the first stage's tutorial: a hand that moves along three
// straight pipes and unlocks each once the one before has turned.
class UIPlumberPlayFrame : public UIPlumberPlayFrameFields {
public:
    void InitInfo();
    void SpinAllPipes();
    // Sends the hand back to the first pipe.
    void ResetGuide();

private:
    void OnItemRender(int index, Element& item);

    void StartGuide();
    // May run twice.
    void StopGuide();
    void OnGuidePipeClick(int step);
    // Makes the step's pipe the only one of the three that takes touches.
    void UnlockOnly(int step);
    void OnPipeUiRotateOver();
    Element& GuidePipe(int step) const;

    Weak<Element> _finger;
    Tween _fingerMove;
    std::optional<int> _stepAfterTurn;
};

} // namespace mirvel::UI::Plumber
