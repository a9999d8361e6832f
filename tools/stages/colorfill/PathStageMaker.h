#pragma once

#include "games/colorfill/model/rules/ColorFillTool.h"
#include "tools/stages/frame/StageMaker.h"

namespace mirvel::stages {

// What the makers of the two games have in common: the level format, and how a level is described and ranked.
class PathStageMaker : public StageMaker {
public:
    Result<StageFacts> Inspect(StageId id, const std::string& text) const final;
    std::string Stamp(StageId id, const std::string& text) const final;

protected:
    // Plays the level by the game's own rules, by its answer and by hints.
    virtual Result<> Replay(const colorfill::LevelData& level) const = 0;

    // Draws the stored answer move by move, coming back to a colour that had to wait for a key.
    static Result<> ReplayAnswer(colorfill::PathTool& rules);

    // Random boards are mostly easy for their size, so later bands keep only the hardest of several.
    static Result<std::string> HardestOf(int drafts, const std::function<Result<colorfill::LevelData>()>& draft);
};

} // namespace mirvel::stages
