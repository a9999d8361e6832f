/*
 * Steps the engine by hand to check two components that work frame by frame: a queue of callbacks
 * with a time budget, and a camera that saves pictures at intervals.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/toolbox/Cmh.h"
#include "framework/toolbox/CodePipeline.h"
#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"

namespace mirvel {

namespace {

TEST(CodePipelineTest, StartsNoCallbackOnceTheFramesBudgetIsSpent) {
    Clock::Fix({2024, 1, 1});
    CodePipeline::Init();
    CodePipeline::Init();
    int done = 0;
    for (int job = 0; job < 3; ++job) {
        CodePipeline::Push4Invoke(Detached{[&] {
            // Two callbacks use up 20 ms, so the third has to wait for the next frame.
            Clock::Advance(0.010);
            ++done;
        }});
    }
    StepFrames(1);
    EXPECT_EQ(done, 2);
    StepFrames(1);
    EXPECT_EQ(done, 3);
}

TEST(CmhTest, SavesAPictureEveryHalfSecondWhileSwitchedOn) {
    const TempFolder temp;
    Cmh& camera = SceneObject::Create("Cmh").Add<Cmh>();
    camera.folder = temp.path() / "a/b";
    // At 0.25 s a frame, the pictures fall on frames 2 and 4. The switch goes off after frame 5,
    // before the next half second is full.
    for (int frame = 1; frame <= 8; ++frame) {
        camera.snap = frame <= 5;
        Engine::Step(0.25f);
    }
    EXPECT_THAT(ListFiles(camera.folder),
                testing::ElementsAre(camera.folder + "/0002 shot.png", camera.folder + "/0004 shot.png"));
}

} // namespace

} // namespace mirvel
