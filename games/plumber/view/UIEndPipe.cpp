/*
 * Shows on an end whether its colour has arrived, asking PlumberSolver again at each onPassOver.
 */
#include "games/plumber/view/UIEndPipe.h"

#include "games/plumber/model/PlumberSolver.h"

namespace mirvel::UI::Plumber {

using namespace plumber;

void UIEndPipe::BindPipe(const PipePtr& pipeModel) {
    UIEndPipeFields::BindPipe(pipeModel);
    PlumberSolver::inst().onPassOver.Add({this, &UIEndPipe::ShowFed});
}

void UIEndPipe::ShowFed() {
    const bool isFed = PlumberSolver::inst().IsEndFed(_pipeModel->indexInMap);
    // The page still holds the previous state, so the effect plays only on the change to fed.
    if (isFed && ctrlFed->selectedPage() != "fed")
        tFed->Play();
    ctrlFed->SetSelectedPage(isFed ? "fed" : "waiting");
}

} // namespace mirvel::UI::Plumber
