/*
 * Sets up a small plumber board for tests and writes down what the rules announce about it. The
 * constructor starts the rules and subscribes to wins, full circles and routes; Load puts in a
 * board with its answer, and Flow or Tap sets it going. The model and the rules are single
 * instances that outlast a test, while the notes belong to the fixture and start afresh with it.
 */
#pragma once

#include <gmock/gmock.h>

#include "framework/messaging/Message.h"
#include "games/plumber/model/PlumberTool.h"

namespace mirvel::plumber {

using enum PipeType;
using enum PipeColor;

// A start or an end opens downwards at 0, to the left at 90, upwards at 180 and to the right at
// 270.
inline PipeData Pipe(PipeType type, int cell, int rotation, PipeColor color = WHITE) {
    return {cell, type, color, rotation};
}

// A 3 x 3 board under the real rules, with a note of everything that they announce.
//
//   0 1 2
//   3 4 5
//   6 7 8
class PlumberTestBoard : public testing::Test, public Owner {
protected:
    using Cells = std::vector<int>;

    PlumberTestBoard() {
        rules.Init();
        model.AddListener(PlumberEvent::ACCESS_ALL_ANSWER, {this, [this] { ++wins; }});
        Message::AddListener(MsgType::ROTATE_ONE_CIRCLE, {this, [this] { ++circles; }});
        NoteRoutes(MsgType::FIND_ONE_ANSWER_PATH, answers);
        NoteRoutes(MsgType::FIND_ONE_ACCESS_PATH, accesses);
    }

    void Load(std::vector<PipeData> pipes, std::vector<PlumberAnswerPath> answer = {}) {
        model.InitMap({1, 1, 3, std::move(pipes)});
        model.InitAnswer(PlumberAnswerData{1, 1, std::move(answer)});
        // Notes from an earlier board or from the loading itself are dropped here; circles runs
        // on.
        wins = 0;
        answers.clear();
        accesses.clear();
    }

    static void Flow() { Message::Send(MsgType::REQUEST_REFRESH_MAP); }
    void Tap(int cell) { rules.RotatePipeModel(cell, true); }
    const PipeModel& At(int cell, int layer = 0) const { return *model.GetPipeModel(cell)->at(layer); }

    PlumberModel& model = PlumberModel::inst();
    PlumberTool& rules = PlumberTool::inst();
    int wins = 0;
    int circles = 0;
    std::vector<Cells> answers;
    std::vector<Cells> accesses;

private:
    void NoteRoutes(MsgType type, std::vector<Cells>& routes) {
        // The list is captured by reference, so it has to live as long as the listener can be
        // called.
        const auto note = [&routes](const Payload& route) {
            routes.emplace_back();
            for (const PlumberAnswerNodeData& node : std::any_cast<Route>(route))
                routes.back().push_back(node.position);
        };
        Message::AddListener(type, {this, note});
    }
};

} // namespace mirvel::plumber
