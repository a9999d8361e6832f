/*
 * Sets up drawn boards on the shared model and plays swipes on them without animation. A test
 * calls Start, which puts the stage into the model, and then Swipe, which plays each letter to its
 * end.
 */
#pragma once

#include <gmock/gmock.h>

#include "games/mazedash/model/MazeDashDiagram.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/model/MazeDashModelTool.h"
#include "games/mazedash/model/MazeDashPlayTool.h"

namespace mirvel::mazedash {

using enum MazeDashDirection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rows = std::vector<std::string>;
using Cells = std::vector<int>;

// Plays boards drawn as diagrams on the model, with the built-in configuration.
class MazeDashTest : public testing::Test {
protected:
    // The model is one shared object, so changes that a test made to the configuration would
    // otherwise reach the next one.
    MazeDashTest() { model.configData = MazeDashConfigData::BuiltIn(); }

    void Start(MazeDashLevelData stage) {
        // The stage has to be in place before Restart, which sets the board up from it.
        model.levelData = std::move(stage);
        MazeDashPlayTool::Restart();
        operationCount = 0;
    }
    void Start(const Rows& rows, std::string_view answer = "") { Start(StageFromDiagram(rows, answer)); }

    void Swipe(std::string_view letters) {
        for (const MazeDashDirection direction : AnswerFromLetters(letters)) {
            MazeDashPlayTool::PlaySwipe(direction);
            // Each swipe is finished with its own number, counted from 0 since Start.
            MazeDashPlayTool::FinishSwipe(direction, operationCount++);
        }
    }

    MazeDashPlayerModel& player(int index = 0) { return model.lstPlayerModel.at(index); }

    MazeDashModel& model = MazeDashModel::inst();
    int operationCount = 0;
};

} // namespace mirvel::mazedash
