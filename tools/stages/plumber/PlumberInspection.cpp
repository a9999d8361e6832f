/*
 * Judges a pipe stage by playing it on the game's own shared model and rules, and uses the same
 * game to name the routes of a solved board. A Replay loads a board and catches the win, while
 * CaptureAnswer listens for routes during a refresh. InspectPipeStage plays the hints on one
 * Replay, then loads the stage again to test its start, tap out its answer and read the facts.
 * Replays work on the same singletons, so finish with one before making the next.
 */
#include "tools/stages/plumber/PlumberInspection.h"

#include "framework/messaging/Message.h"
#include "games/plumber/model/BoardFigures.h"
#include "games/plumber/model/PlumberTool.h"
#include "tools/stages/grid/Symmetry.h"
#include "tools/stages/plumber/PipeLayout.h"

namespace mirvel::stages {

using namespace plumber;

namespace {

// Loads a stage and, while it lives, notes what the game announces.
class Replay : public Owner {
public:
    explicit Replay(const PlumberStage& stage) {
        rules.Init();
        model.InitMap(stage.board);
        model.InitAnswer(stage.answer);
        // Added after loading, so that a win announced while the stage is being set up does not
        // count.
        model.AddListener(PlumberEvent::ACCESS_ALL_ANSWER, {this, [this] { isWon = true; }});
    }

    PlumberModel& model = PlumberModel::inst();
    PlumberTool& rules = PlumberTool::inst();
    bool isWon = false;
};

std::set<std::string> KindsOf(const PlumberModel& model) {
    const BoardFigures figures(model);
    std::set<std::string> kinds;
    for (const auto& [kind, count] : {std::pair{"straight", figures.straight},
                                      {"elbow", figures.kneed},
                                      {"T", figures.tmode},
                                      {"cross", figures.doubleStraight},
                                      {"double elbow", figures.doubleKneed}}) {
        if (count > 0)
            kinds.insert(kind);
    }
    for (const auto& [color, count] : figures.end)
        kinds.insert(fmt::format("{} end", color));
    return kinds;
}

// Describes the solved board, so that another scramble or other colours do not make another stage.
std::string FingerprintOf(const PlumberModel& model) {
    return GridFingerprint({model.mapLength, model.mapLength}, [&](int index, Symmetry symmetry) {
        std::string text;
        if (const PipeList* cell = model.GetPipeModel(index)) {
            for (const PipePtr& pipe : *cell) {
                const Exits exits = ExitsOf(pipe->pipeType(), pipe->rotation());
                Exits moved;
                for (const Side side : SIDES)
                    moved[ToInt(symmetry.Apply(side))] = exits[ToInt(side)];
                // Four bits give the letters 'a' to 'p': with bits 0 and 2 open the value is 5,
                // hence 'f'.
                text += static_cast<char>('a' + moved.to_ulong());
            }
            // Sorting makes the text independent of the order in which a shared cell lists its two
            // pipes.
            std::ranges::sort(text);
            // A start and an end both have a single exit, so the letters alone would not tell them
            // apart.
            text += std::to_string(ToInt(cell->front()->pipeType()));
        }
        return text;
    });
}

Result<> CheckEveryPipeIsOnARoute(const PlumberModel& model) {
    std::set<int> onRoutes;
    for (const PlumberAnswerPath& path : model.answerPathList) {
        for (const PlumberAnswerNodeData& node : path.nodes)
            onRoutes.insert(node.position);
    }
    // Coverage goes by cell: one route through a shared cell is enough for both of its pipes.
    for (const auto& [index, cell] : model.pipes) {
        if (!onRoutes.contains(index))
            return Fail("cell {} lies on no route of the answer", index);
    }
    return {};
}

bool IsWonByHints(const PlumberStage& stage) {
    Replay replay(stage);
    // There are at most as many hints as routes, so a stage that needs more counts as not won.
    for (size_t hints = 0; hints < replay.model.answerPathList.size() && !replay.isWon; ++hints)
        replay.rules.TrySetAnswer();
    return replay.isWon;
}

} // namespace

std::vector<PlumberAnswerPath> CaptureAnswer(const PlumberLevelData& solved) {
    const Replay replay({solved});
    std::vector<PlumberAnswerPath> routes;
    const auto keep = [&](const Payload& route) {
        const auto nodes = std::any_cast<Route>(route);
        routes.push_back({{nodes.begin(), nodes.end()}});
    };
    Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH, {&replay, keep});
    // The routes have to arrive during this call, because the list is returned right after it.
    Message::Send(MsgType::REQUEST_REFRESH_MAP);
    return routes;
}

Result<StageFacts> InspectPipeStage(const PlumberStage& stage) {
    // Hints turn pipes, so they are played on a Replay of their own that is gone before the stage
    // is loaded again.
    if (!IsWonByHints(stage))
        return Fail("hints do not win it");

    Replay replay(stage);
    const PlumberModel& model = replay.model;
    if (const Result<> covered = CheckEveryPipeIsOnARoute(model); !covered)
        return covered.failure();
    Message::Send(MsgType::REQUEST_REFRESH_MAP);
    if (replay.isWon)
        return Fail("it starts solved");
    // Taken while the board is still scrambled; the taps below would leave nothing to count.
    const int difficulty = BoardFigures(model).Difficulty(CountAnswerTaps(model, model.answerPathList));

    for (const PlumberAnswerPath& path : model.answerPathList) {
        for (const PlumberAnswerNodeData& node : path.nodes) {
            while (replay.rules.IsMisplaced(node))
                replay.rules.RotatePipeModel(node.position, true);
        }
    }
    if (!replay.isWon || model.findedAnswer != model.answerCnt)
        return Fail("its answer gives {} routes for {} and no sound win", model.findedAnswer, model.answerCnt);
    // Fingerprint and kinds are read after the taps, when the board stands solved.
    return StageFacts{static_cast<double>(difficulty), FingerprintOf(model), KindsOf(model)};
}

} // namespace mirvel::stages
