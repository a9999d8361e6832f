/*
 * Plays small scenes frame by frame and checks which life-cycle hooks run and in what order, along
 * with delayed calls, templates, positions and clips. A Narrator adds a line to the shared story
 * at its hooks, and Story() hands over the lines gathered so far and empties the list, so one
 * expected list covers both the events and their order. A bare call of Story() drops the lines of
 * the set-up. The fixture shuts the engine down and empties the story after each test.
 */
#include <gmock/gmock.h>

#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> story;

// What has happened since the last call.
std::vector<std::string> Story() {
    return std::exchange(story, {});
}

class Narrator : public Behaviour {
public:
    // Many narrators leave this and whenUpdated empty and the hooks call them unchecked, so an
    // empty Action must be harmless to call.
    Action whenCreated;
    Action whenUpdated;

    void Ring() { Tell("rings"); }

protected:
    void OnCreate() override {
        // Told before the handler runs, so that whatever the handler causes comes later in the
        // story.
        Tell("created");
        whenCreated();
    }
    void OnStart() override { Tell("started"); }
    void OnUpdate() override { whenUpdated(); }
    void OnDestroy() override { Tell("destroyed"); }

private:
    // The name is read when the event happens, which lets the template test see a name given after
    // Add.
    void Tell(const char* event) { story.push_back(object().name + " " + event); }
};

Narrator& AddNarrator(std::string name, SceneObject* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).Add<Narrator>();
}

class SceneTest : public testing::Test {
protected:
    ~SceneTest() override {
        // Shutdown comes first because objects destroyed by it may still add lines, which the next
        // call then drops.
        Engine::Shutdown();
        Story();
    }
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndADuplicateNeverStarts) {
    Scenes::Register("Start", [] {
        Narrator& keeper = AddNarrator("keeper");
        // The handler can be set after Add because OnCreate waits until the scene is built. The
        // first keeper finds itself under its path and persists; on the second load the path leads
        // to that older one, so the new keeper destroys itself.
        keeper.whenCreated = {&keeper, [&keeper] {
                                  const bool isFirst = SceneObject::FindPath("keeper") == &keeper.object();
                                  isFirst ? keeper.object().MakePersistent() : keeper.object().Destroy();
                              }};
        AddNarrator("local");
        AddNarrator("hidden").object().SetActive(false);
    });
    Scenes::Load("Start");
    play::Frames();
    EXPECT_THAT(Story(), ElementsAre("keeper created", "local created", "keeper started", "local started"));

    Scenes::Load("Start");
    play::Frames();
    EXPECT_THAT(Story(),
                ElementsAre("local destroyed", "keeper created", "local created", "local started", "keeper destroyed"));

    // Switching it on creates it at once, without a frame, but its start would need one.
    SceneObject::FindPath("hidden")->SetActive(true);
    EXPECT_THAT(Story(), ElementsAre("hidden created"));
}

TEST_F(SceneTest, AnAdditiveSceneIsUnloadedBeforeItIsLoadedAgain) {
    Scenes::Register("Lobby", [] { AddNarrator("lobby"); });
    Scenes::Register("Level", [] { AddNarrator("level"); });
    Scenes::Load("Lobby");
    Scenes::Load("Level", LoadMode::Additive);
    play::Frames();
    Story();

    // Both requests wait for the next frame. There the Level already loaded goes first and the new
    // one stays, although Unload is called after Load.
    Scenes::Load("Level", LoadMode::Additive);
    Scenes::Unload("Level");
    EXPECT_THAT(Story(), ElementsAre());
    play::Frames();
    EXPECT_THAT(Story(), ElementsAre("level destroyed", "level created", "level started"));
    EXPECT_EQ(Scenes::active(), "Lobby");
}

TEST_F(SceneTest, AnAsynchronousLoadWaitsUntilItIsAllowed) {
    LogCapture log;
    Scenes::Register("Later", [] { AddNarrator("later"); });
    Scenes::onActiveSceneChanged().Add({&log, [](const std::string&, const std::string& to) { story.push_back(to); }});
    const auto missing = Scenes::LoadAsync("Nowhere");
    const auto load = Scenes::LoadAsync("Later");
    load->allowActivation = false;
    play::Frames(10);
    // Ten frames bring the load to READY, where it stays as long as activation is held back.
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_FALSE(load->isDone || Scenes::IsLoaded("Later"));
    EXPECT_TRUE(missing->isDone);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nowhere")));

    load->allowActivation = true;
    play::Frames(2);
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(Story(), ElementsAre("later created", "Later", "later started"));
}

TEST_F(SceneTest, AnObjectMayDestroyItsParentAndGoOnUntilTheFrameEnds) {
    SceneObject& parent = SceneObject::Create("parent");
    Narrator& first = AddNarrator("first", &parent);
    const Weak<Narrator> second = &AddNarrator("second", &parent);
    play::Frames();
    Story();

    first.whenUpdated = {&first, [&] {
                             parent.Destroy();
                             first.Ring();
                         }};
    // Second has two reasons to ring, its update and a call without delay, but the destruction of
    // the parent silences both. First, already in its update, may still finish it.
    second->whenUpdated = {second.get(), &Narrator::Ring};
    second->Invoke({second.get(), &Narrator::Ring}, 0);
    play::Frames(2);
    EXPECT_THAT(Story(), ElementsAre("first rings", "first destroyed", "second destroyed"));
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ADelayedCallRunsOnTimeUnlessItIsCancelled) {
    Narrator& bell = AddNarrator("bell");
    play::Frames();
    Story();
    // With 60 frames a second this call would ring in the 6th frame if it were not cancelled, and
    // the one after 0.5 s rings in the 30th, even though the object is inactive by then.
    bell.Invoke({&bell, &Narrator::Ring}, 0.1f);
    bell.CancelInvoke({&bell, &Narrator::Ring});
    bell.Invoke({&bell, &Narrator::Ring}, 0.5f);
    bell.object().SetActive(false);
    play::Frames(29);
    EXPECT_THAT(Story(), ElementsAre());
    play::Frames();
    EXPECT_THAT(Story(), ElementsAre("bell rings"));
}

TEST_F(SceneTest, ATemplatesHooksSeeItWholeAndItsPrototypeNeverRuns) {
    Template::Register("Prefabs/owl", [](SceneObject& root) {
        root.Add<Narrator>();
        root.name = "named later";
    });
    const Template::Ref owl = Template::Load("Prefabs/owl");
    EXPECT_TRUE(owl->prototype().Get<Narrator>());
    owl->Instantiate();
    play::Frames();
    EXPECT_THAT(Story(), ElementsAre("named later created", "named later started"));
    EXPECT_FALSE(Template::Load("Prefabs/Owl"));
}

TEST_F(SceneTest, PositionsFollowTheTreeAndTheCamera) {
    const LogCapture log;
    SceneObject& arm = SceneObject::Create("arm");
    arm.localPosition = {1, 0};
    arm.localRotation = 90;
    arm.localScale = {2, 2};
    SceneObject& hand = arm.CreateChild("hand");
    hand.SetPosition({1, 5});
    // The hand is (0, 5) away from the arm; turning that back by 90 degrees gives (5, 0), and
    // dividing by the scale of 2 gives (2.5, 0).
    EXPECT_LT(glm::distance(hand.localPosition, Vec2(2.5f, 0)), 1e-4f);
    arm.SetParent(&hand);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("own descendant")));

    SceneObject::Create("camera").Add<Camera>().object().localPosition = {1, 0};
    // The hand has the camera's x of 1, so it appears at the middle, 320. The refused SetParent
    // must have left its position alone.
    EXPECT_LT(glm::distance(Camera::main()->WorldToScreen(hand.position()), Vec2(320, 1136)), 0.01f);
}

TEST_F(SceneTest, AClipEndsOnceInItsLastPose) {
    auto& animator = SceneObject::Create("door").Add<Animator>();
    animator.AddClip("open", {.seconds = 0.11f,
                              .pose = [](SceneObject& door, float t) { door.localRotation = 90 * t; },
                              .onEnd = [] { story.emplace_back("open"); }});
    animator.Play("open");
    play::For(1);
    // The clip lasts 6.6 frames, so the 7th would give t = 1.06 and about 95 degrees if t were not
    // held at 1.
    EXPECT_EQ(animator.object().localRotation, 90);
    EXPECT_THAT(Story(), ElementsAre("open"));
}

} // namespace
} // namespace mirvel
