#include "tools/stages/mazedash/MazeSearch.h"

#include "games/mazedash/model/MazeDashModel.h"
#include "tools/stages/mazedash/MazeDifficulty.h"

namespace mirvel::mazedash {
namespace {

constexpr int FILL_ROUNDS = 60; // Redrawings that make a sketch fuller before it is rated.
constexpr int PATIENCE = 20;    // Variations without progress before a maze is given up.

// A sketch as it stood after each of its swipes.
using Drawing = std::vector<MazeSketch>;

// Takes back some swipes and draws on until nobody can move.
Drawing Redrawn(const Drawing& drawing, Random& random) {
    Drawing redrawn(drawing.begin(), drawing.begin() + 1 + random.Range(0, static_cast<int>(drawing.size())));
    MazeSketch sketch = redrawn.back();
    while (sketch.AddSwipe(random))
        redrawn.push_back(sketch);
    return redrawn;
}

Drawing Filled(Drawing drawing, Random& random) {
    for (int round = 0; round < FILL_ROUNDS; ++round) {
        Drawing rival = Redrawn(drawing, random);
        if (rival.back().Score() >= drawing.back().Score())
            drawing = std::move(rival);
    }
    return drawing;
}

} // namespace

Result<MazeDashLevelData> SearchMaze(const MazeRecipe& recipe, DifficultyRange range, Random& random) {
    MazeDashModel& model = MazeDashModel::inst();
    Drawing drawing{MazeSketch(recipe, random)};
    int closest = std::numeric_limits<int>::max();
    for (int idle = 0; idle < PATIENCE; ++idle) {
        Drawing variation = Filled(Redrawn(drawing, random), random);
        if (!variation.back().IsPresentable())
            continue;
        if (const Result<> loaded = model.Load(variation.back().ToStage(model.configData)); !loaded)
            return loaded.failure();
        const int distance = range.DistanceTo(RateDifficulty());
        if (distance == 0)
            return model.levelData;
        if (distance < closest) {
            closest = distance;
            drawing = std::move(variation);
            idle = 0;
        }
    }
    return Fail("the maze never reached a difficulty of {} to {}", range.easiest, range.hardest);
}

} // namespace mirvel::mazedash
