/*
 * Lets boxes fall, land and overlap for some seconds of game time, then checks where they are and
 * which listeners were called. AddBox makes an object with a collider centred on it; a Rigidbody
 * added to the object makes it move.
 */
#include <gmock/gmock.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel {
namespace {

BoxCollider& AddBox(Vec2 position, Vec2 size) {
    SceneObject& object = SceneObject::Create("Box");
    object.localPosition = position;
    return object.Add<BoxCollider>(size);
}

TEST(Physics, ABodyLandsJumpsAndFallsWhenItsFloorIsMovedAway) {
    // The floor's top is at -0.5 + 0.5 = 0, so the box, one unit high, comes to rest with its
    // centre at 0.5.
    BoxCollider& floor = AddBox({0, -0.5}, {4, 1});
    BoxCollider& box = AddBox({0, 1}, {1, 1});
    Rigidbody& body = box.object().Add<Rigidbody>();
    int landings = 0;
    box.onCollisionEnter.Add({&box, [&](BoxCollider& other) { landings += &other == &floor; }});
    play::For(1);
    EXPECT_NEAR(box.object().position().y, 0.5, 0.03);
    EXPECT_EQ(landings, 1);

    body.AddForce({0, 250});
    play::For(0.5);
    // The rise is v * v / (2 * g) for a starting speed of 5, added to the resting height.
    EXPECT_NEAR(box.object().position().y, 0.5 + 5 * 5 / (2 * Rigidbody::GRAVITY), 0.06);
    play::For(1);
    EXPECT_EQ(landings, 2);

    floor.object().localPosition.x = 10;
    play::For(1);
    EXPECT_LT(box.object().position().y, -3);
}

TEST(Physics, ATriggerHearsABodyOnceAndMayBeDestroyedByThat) {
    BoxCollider& trigger = AddBox({0, -2}, {4, 1});
    trigger.isTrigger = true;
    int entries = 0;
    trigger.onTriggerEnter.Add({&trigger, [&] {
                                    ++entries;
                                    // The trigger is destroyed from inside its own signal, and the
                                    // body falls on past its place.
                                    trigger.object().Destroy();
                                }});
    SceneObject& falling = AddBox({0, 0}, {1, 1}).object();
    falling.Add<Rigidbody>();
    play::For(1);
    EXPECT_EQ(entries, 1);
    EXPECT_LT(falling.position().y, -4);
}

TEST(Physics, PickingFollowsRotationScaleAndTheLayerMask) {
    BoxCollider& bar = AddBox({0, 0}, {2, 0.2});
    bar.object().localRotation = 90;
    bar.object().localScale = {2, 2};
    bar.object().layer = 2;
    // Turned by 90 degrees and doubled, the bar is 0.4 wide and 4 high: it reaches y = 2 but only
    // x = 0.2.
    EXPECT_THAT(BoxCollider::AllAt({0, 1.9}), testing::ElementsAre(&bar));
    EXPECT_THAT(BoxCollider::AllAt({0.9, 0}), testing::IsEmpty());
    EXPECT_THAT(BoxCollider::AllAt({0, 0}, ~(1u << 2)), testing::IsEmpty());
}

} // namespace

} // namespace mirvel
