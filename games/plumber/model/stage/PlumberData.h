#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/plumber/model/PlumberDefine.h"

// The records of a stage. Field names are the JSON keys.
namespace mirvel::plumber {

// A cell with two pipes has two entries; the first decides the cell's kind.
struct PipeData {
    int index = 0;
    PipeType pipetype = PipeType::DEFAULT;
    PipeColor pipecolor = PipeColor::WHITE; // What a start emits or an end expects.
    int defaultRotation = 0;
};

struct PlumberLevelData {
    int mode = 0; // From 1.
    int level = 0;
    int mapLength = 0; // Cells per side.
    std::vector<PipeData> pipeList;
};

struct PlumberAnswerNodeData {
    int position = 0;
    int rotation = 0; // In the solved board.

    bool operator==(const PlumberAnswerNodeData&) const = default;
};

// The cells from a start to an end.
using Route = std::span<const PlumberAnswerNodeData>;

struct PlumberAnswerPath {
    std::vector<PlumberAnswerNodeData> nodes;
};

struct PlumberAnswerData {
    int mode = 0;
    int level = 0;
    std::vector<PlumberAnswerPath> pathList;
};

// A stage as a pack holds it: the JSON texts of its board and of its answer.
struct PlumberData {
    std::string levelData;
    std::string answerData;
};

// A stage that has been read and checked. Without an answer it can be played, but gives no hints.
struct PlumberStage {
    PlumberLevelData board;
    std::optional<PlumberAnswerData> answer;
};

} // namespace mirvel::plumber
