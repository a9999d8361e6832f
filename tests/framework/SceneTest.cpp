/*
 * Exercises scene helpers on live objects: searching a hierarchy by name, turning pointer input
 * into touch events, fitting a camera to a width and loading resources by path. Input, camera and
 * delayed loading take effect as frames are stepped, so these cases step frames before they look
 * at the result. The searches answer directly and need no frame.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "framework/loading/AssetManager.h"
#include "framework/scene/InputManager.h"
#include "framework/scene/TransformEX.h"
#include "framework/screen/CameraManager.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

namespace mirvel {

namespace {

using testing::ElementsAre;

TEST(TransformEXTest, SearchesDepthFirstAndComplainsOnlyBelowTheRoot) {
    const LogCapture log;
    SceneObject& root = SceneObject::Create("A");
    SceneObject& deep = root.CreateChild("B").CreateChild("Cat");
    SceneObject& shallow = root.CreateChild("Cat");
    // The searches below must also find objects in an inactive tree.
    root.SetActive(false);

    EXPECT_EQ(TransformEX::FindChildEx(root, "Cat"), &shallow);
    // Depth first, the Cat under B comes before the direct child, because B was created earlier.
    // Without the flag the direct child is found.
    EXPECT_EQ(TransformEX::FindChildEx(root, "Cat", true), &deep);
    // Matching is by part of the name and minds the case: "at" hits both Cats, while "A" hits
    // neither. The root itself is not among the results although its name is "A".
    EXPECT_THAT(TransformEX::FindContain(root, {"at", "A", "Dog"}), ElementsAre(&deep, &shallow));
    EXPECT_EQ(TransformEX::FindEx("A"), &root);
    EXPECT_EQ(TransformEX::FindEx(TransformEX::GetTransPath(deep)), &deep);
    EXPECT_EQ(TransformEX::FindEx("Z/B"), nullptr);
    // Of the two paths that lead nowhere, just one leaves a message, as the single logged error
    // shows.
    EXPECT_EQ(TransformEX::FindEx("A/Z/Cat"), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("未发现对应Transform"));
}

TEST(InputManagerTest, APressBeginsMovesInEveryHeldFrameAndEnds) {
    std::string heard;
    InputManager& relay = InputManager::inst();
    relay.onTouchBegin.Add(Detached{[&](Vec2 at) { heard += fmt::format("begin {} ", at.y); }});
    relay.onTouchMove.Add(Detached{[&] { heard += "move "; }});
    relay.onTouchEnd.Add(Detached{[&] { heard += "end"; }});
    // Pointer input counts y from the other edge: 1136 - 136 gives the 1000 that the listener
    // hears.
    Input::Post({PointerEvent::Kind::Press, {10, 136}});
    StepFrames(3);
    Input::Post({PointerEvent::Kind::Release, {10, 136}});
    // The release yields an end without another move, and the frames after it yield nothing.
    StepFrames(3);
    EXPECT_EQ(heard, "begin 1000 move move end");
}

TEST(CameraAutoAdaptTest, WidensTheViewButNeverNarrowsIt) {
    // Half the design width times the screen's 1136 / 640 gives 3.2 * 1.775 = 5.68. For width 3 it
    // gives about 2.66, less than the 5 the camera has, so 5 stays.
    for (const auto& [designWidth, size] : {std::pair(6.4f, 5.68f), std::pair(3.0f, 5.0f)}) {
        SceneObject& object = SceneObject::Create("Camera");
        const Camera& camera = object.Add<Camera>();
        object.Add<CameraAutoAdapt>().designWidth = designWidth;
        StepFrames(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    }
}

TEST(AssetManagerTest, AnswersOnceAtOnceOrInALaterFrame) {
    const LogCapture log;
    std::vector<std::string> answers;
    const Detached note{
        [&](Asset<TextAsset> asset, const std::string& url) { answers.push_back(asset ? url : "null"); }};
    AssetManager::LoadResourceWithUrl<TextAsset>("cfg/AdCfg", note, true);
    AssetManager::LoadResourceWithUrl<TextAsset>("cfg/None", note);
    // The second request was made without the flag and has already answered, with a null asset.
    // The first one waits for a later frame although it was made earlier.
    EXPECT_THAT(answers, ElementsAre("null"));
    StepFrames(5);
    EXPECT_THAT(answers, ElementsAre("null", "cfg/AdCfg"));
    EXPECT_THAT(log.warnings, ElementsAre("Failed to load resource   cfg/None"));
}

} // namespace

} // namespace mirvel
