#pragma once

#include "games/tangram_block/model/tangram/TangramLevelData.h"
#include "tools/stages/frame/StageMaker.h"
#include "tools/stages/tangram_block/Dissection.h"

namespace mirvel::stages {

// What the makers of the three tangram games share: the record, the tutorial, the tray's limits and the inspection.
class PolygonMaker : public StageMaker {
public:
    Result<std::string> Draft(const Slot& slot, Random& random) const final;
    // A draft of the first band, with one step for each piece.
    Result<std::string> Lesson(StageId id, Random& random) const final;
    Result<StageFacts> Inspect(StageId id, const std::string& text) const final;
    std::string Stamp(StageId id, const std::string& text) const final;

protected:
    explicit PolygonMaker(GameName game) : _game(game) {}

    virtual Result<tangram::TangramLevelData> DraftLevel(const Slot& slot, Random& random) const = 0;
    // The difficulty and the kinds of a sound stage.
    virtual StageFacts Rate(const tangram::TangramLevelData& level) const = 0;

    GamePlan BasePlan() const;
    // The box, in grid units, that a slot of the tray can show.
    Point LargestPiece(Grid grid, int pieces) const;

    // These are for stages on the lattice.
    static Result<tangram::TangramLevelData> HardestCut(const Cover& region, const DissectionOptions& options, int cuts,
                                                        Random& random);
    static Cover OpenRegion(const tangram::TangramLevelData& level);
    static double SearchEffort(const tangram::TangramLevelData& level);

private:
    Result<> CheckPiece(const tangram::TangramLevelData& level, int index) const;

    GameName _game;
};

} // namespace mirvel::stages
