/*
 * Decides which sides a pipe opens to and keeps its turn and its colour. HasExit knows each shape
 * at rotation 0 only, and the exit queries build on it. Every turn goes through RotatePipe, which
 * stores the angle and tells the listeners. ClearColor empties an ordinary pipe, after which
 * AddColor can mix two colours into it.
 */
#include "games/plumber/model/PipeModel.h"

#include "engine/core/Log.h"
#include "framework/messaging/Message.h"

namespace mirvel::plumber {

bool HasExit(PipeType type, int rotation, PlumberDirection direction) {
    using enum PlumberDirection;
    // The side asked about is turned back instead of the shape being turned forward. A KNEED at 90
    // asked about DOWN looks up RIGHT, which is open.
    const PlumberDirection side = Turned(direction, -rotation);
    switch (type) {
        case PipeType::STRAIGHT:
            return side == UP || side == DOWN;
        case PipeType::KNEED:
            return side == UP || side == RIGHT;
        case PipeType::TMODE:
            return side != RIGHT;
        case PipeType::START:
        case PipeType::END:
            return side == DOWN;
        case PipeType::DEFAULT:
            break;
    }
    return false;
}

PipeModel::PipeModel(PipeType pipeType, int indexInMap, int defaultRotation, PipeColor pipeColor)
    : indexInMap(indexInMap), _pipeType(pipeType), _pipeColor(pipeColor), _defaultRotation(defaultRotation) {
    // The rotation starts at 0, so a turn by the default lands exactly on it.
    RotatePipe(defaultRotation);
}

void PipeModel::RotatePipe(int degrees, bool sendEvent) {
    // Wrapping keeps the angle below a full turn: 270 + 90 becomes 0.
    _rotation = Wrap(_rotation + degrees, FULL_TURN);
    if (sendEvent)
        Message::Send(MsgType::REQUEST_REFRESH_MAP);
    SendEvent(PlumberEvent::PIPE_ROTATE, static_cast<float>(degrees));
}

void PipeModel::SetRotation(int targetRotation) {
    // Goes clockwise even to a smaller angle: from 270 to 0 is a turn of 90, not of -270.
    RotatePipe(ClockwiseTurn(_rotation, targetRotation));
}

void PipeModel::ResetRotation() {
    SetRotation(_defaultRotation);
}

void PipeModel::SetDefaultRotation() {
    _defaultRotation = _rotation;
}

bool PipeModel::IsExitOpen(PlumberDirection direction) const {
    return HasExit(_pipeType, _rotation, direction);
}

std::vector<PlumberDirection> PipeModel::GetOtherExits(PlumberDirection startExit) const {
    std::vector<PlumberDirection> exits;
    // Starts a quarter turn on, so the side asked about is never in the result.
    for (int degrees = QUARTER_TURN; degrees < FULL_TURN; degrees += QUARTER_TURN) {
        if (const PlumberDirection side = Turned(startExit, degrees); IsExitOpen(side))
            exits.push_back(side);
    }
    if (exits.size() > 2) // A T piece, asked about its closed side.
        Log::Info("出口多余两个，请检查 ");
    return exits;
}

void PipeModel::ClearColor() {
    // Starts and ends keep their own colour, yet listeners are told in either case.
    if (!IsTerminal(_pipeType)) {
        _pipeColor = PipeColor::WHITE;
        _colorList.fill(PipeColor::WHITE);
    }
    SendEvent(PlumberEvent::PIPE_COLOR_CHANGE, this);
}

void PipeModel::AddColor(PipeColor color) {
    const auto freeSlot = std::ranges::find(_colorList, PipeColor::WHITE);
    // A colour counts once, however many ways it arrives; RED added twice would make 2, which is
    // BLUE.
    if (freeSlot == _colorList.end() || std::ranges::count(_colorList, color) > 0)
        return;
    *freeSlot = color;
    // RED 1 and BLUE 2 give PURPLE 3, and BLUE 2 and GREEN 4 give CYAN 6. The cap keeps the sum
    // within the enum.
    _pipeColor = static_cast<PipeColor>(std::min(ToInt(_pipeColor) + ToInt(color), PlumberDefine::COLOR_NUM));
    SendEvent(PlumberEvent::PIPE_COLOR_CHANGE, this);
}

} // namespace mirvel::plumber
