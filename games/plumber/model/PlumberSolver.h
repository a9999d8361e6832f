#pragma once

#include <map>

#include "games/plumber/model/PipeBoard.h"
#include "games/plumber/model/stage/PlumberData.h"

namespace mirvel::plumber {

// Recolours the board from its starts on every REQUEST_REFRESH_MAP and reports each route to an end:
//
//   FIND_ONE_ANSWER_PATH   the pipe that feeds the end has the end's colour
//   FIND_ONE_ACCESS_PATH   the end wants a blend that its feeder lacks so far; the route is reported
//                          again as an answer if a later start completes the blend
//
// Both carry a Route that is valid only during the call, and come in mid-search: listeners must not turn pipes.
// The solver keeps its own copy of the board's containers and shares the pipes.
class PlumberSolver : public Owner {
public:
    static PlumberSolver& inst();

    // Starts listening for refresh requests.
    void Init();
    void BindMap(const PipeBoard& board);
    void ClearMap();
    // One flow pass. Does nothing while no board is bound.
    void RefreshMap();

    // Whether the latest pass left the end in this cell fed by its own colour.
    bool IsEndFed(int index) const;

    // Sent once the colours of a pass are final.
    Signal<> onPassOver;

private:
    struct WaitingPath {
        PlumberAnswerPath path;
        PipeColor color;
        PipePtr feeder;
    };

    // Water of `startColor` leaves `currentPipe`, which lies in `currentPos`, through `exitNum`.
    void DFS(PlumberDirection exitNum, int currentPos, PipeColor startColor, const PipePtr& currentPipe);
    void EnterCell(int index, PlumberDirection entry, PipeColor startColor, const PipePtr& feeder);
    void ReachEnd(int index, const PipeModel& end, const PipePtr& feeder);
    static void FindOneAnswerPath(Route route);
    void FindOneAccessPath(PipeColor targetColor, const PipePtr& listenPipe);
    void AddWaitPath(PipeColor targetColor, const PipePtr& lastNormalPipe);
    void OnPipeColorChange(const Payload& pipe);
    void ClearWaitingPath();

    bool _isInited = false;
    std::optional<PipeBoard> _board;
    std::vector<PlumberAnswerNodeData> _answerPath; // From the start to where the search stands.
    std::map<int, int> _pathTag;                    // How often this start's water has entered each cell.
    std::vector<WaitingPath> _waitingPath;
    PipeList _caller;               // The feeders that the solver listens to.
    std::map<int, PipePtr> _feeder; // By the cell of the end it leads into.
};

} // namespace mirvel::plumber
