#pragma once

#include <memory>
#include <vector>

#include "framework/messaging/ModelBase.h"
#include "games/plumber/model/PlumberDefine.h"

namespace mirvel::plumber {

// One pipe: its kind, its cell, how it is turned and the water that reaches it.
// The board, the solver and the pipe's view share it, so it outlasts whichever of them lets go first.
class PipeModel : public ModelBase {
public:
    // Turning into place is announced like any other turn.
    PipeModel(PipeType pipeType, int indexInMap, int defaultRotation, PipeColor pipeColor);

    PipeType pipeType() const { return _pipeType; }
    int rotation() const { return _rotation; }
    int defaultRotation() const { return _defaultRotation; }
    // What a start emits, what an end expects, and for any other pipe the mix it has received.
    PipeColor pipeColor() const { return _pipeColor; }
    int GetColorIndex() const { return ToInt(_pipeColor); }

    // Turns clockwise. `sendEvent` asks for a flow pass; the pipe's own listeners hear of the turn either way.
    void RotatePipe(int degrees, bool sendEvent = true);
    void SetRotation(int targetRotation);
    void ResetRotation();
    void SetDefaultRotation();

    bool IsExitOpen(PlumberDirection direction) const;
    // The other open sides, clockwise from `startExit`.
    std::vector<PlumberDirection> GetOtherExits(PlumberDirection startExit) const;

    void ClearColor();
    // Mixes at most two different colours.
    void AddColor(PipeColor color);

    int indexInMap;

private:
    PipeType _pipeType;
    PipeColor _pipeColor;
    std::array<PipeColor, 2> _colorList{}; // WHITE marks a free slot.
    int _defaultRotation;
    int _rotation = 0;
};

using PipePtr = std::shared_ptr<PipeModel>;
using PipeList = std::vector<PipePtr>;

// Whether a pipe of that kind opens to `direction` when it stands at `rotation`.
bool HasExit(PipeType type, int rotation, PlumberDirection direction);

} // namespace mirvel::plumber
