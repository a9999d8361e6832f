/*
 * Compares two ways of delivering events: the global Message bus and a ModelBase object with
 * listeners of its own. Listeners append a letter to one string, so that string records both who
 * was called and in which order. The cases cover double registration, changes made in the middle
 * of a delivery, and a listener that throws.
 */
#include <gmock/gmock.h>

#include "framework/messaging/Message.h"
#include "framework/messaging/ModelBase.h"

namespace mirvel {

namespace {

enum class DoorEvent { OPEN };
// Has the same underlying value as DoorEvent::OPEN, namely 0, so a model can tell the two apart
// only by their type.
enum class BellEvent { RING };

class MessagingTest : public testing::Test, public Owner {
protected:
    void HearA() { heard += 'a'; }
    void HearB() { heard += 'b'; }

    std::string heard;
    const Listener a{this, &MessagingTest::HearA};
    const Listener b{this, &MessagingTest::HearB};
};

TEST_F(MessagingTest, AListenerAddedTwiceRunsTwiceOnTheBusAndOnceOnAModel) {
    ModelBase model;
    for (const Listener& listener : {a, b, a}) {
        Message::AddListener(MsgType::SHARE, listener);
        model.AddListener(DoorEvent::OPEN, listener);
    }
    Message::Send(MsgType::SHARE);
    EXPECT_EQ(std::exchange(heard, ""), "aba");
    // Takes away the newer of the two entries: a, b, a becomes a, b. Removing the older one would
    // give "ba".
    Message::RemoveListener(MsgType::SHARE, a);
    Message::Send(MsgType::SHARE);
    EXPECT_EQ(std::exchange(heard, ""), "ab");

    model.SendEvent(BellEvent::RING);
    model.SendEvent(DoorEvent::OPEN);
    model.Dispose();
    model.SendEvent(DoorEvent::OPEN);
    // Adding a again left it on the model once, behind b. The RING event and the one sent after
    // Dispose add nothing.
    EXPECT_EQ(heard, "ba");
}

TEST_F(MessagingTest, ChangesMadeDuringADeliveryCountFromTheNext) {
    // The first delivery still reaches a and not yet b; the second reaches b and no longer a. The
    // b added during the second would count from a third.
    Message::AddListener(MsgType::SHARE, {this, [this] {
                                              Message::RemoveListener(MsgType::SHARE, a);
                                              Message::AddListener(MsgType::SHARE, b);
                                          }});
    Message::AddListener(MsgType::SHARE, a);
    Message::Send(MsgType::SHARE);
    Message::Send(MsgType::SHARE);
    EXPECT_EQ(heard, "ab");
}

TEST_F(MessagingTest, AListenersExceptionEndsTheDeliveryAndReachesTheSender) {
    Message::AddListener(MsgType::SHARE, [] { throw std::runtime_error("no"); });
    // Stands behind the throwing listener, so an empty string proves that the delivery stopped
    // there.
    Message::AddListener(MsgType::SHARE, a);
    EXPECT_THROW(Message::Send(MsgType::SHARE), std::runtime_error);
    EXPECT_EQ(heard, "");
}

} // namespace

} // namespace mirvel
