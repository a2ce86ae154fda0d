/*
 * Checks how MessageDispatcher brings telegrams to in-game objects: at once inside the call, later
 * from a queue ordered by due time, or to the registered objects of one type. Listener components
 * note the receiver, the message and the clock for each telegram, and the tests compare that log.
 * Due times are measured on the shared frame clock, so delayed messages move only when RunFrame
 * advances the engine.
 */
#include "foundation/message_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ingame_entity_manager.h"
#include "combat/ingame_object.h"
#include "foundation/telegram_comparer.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace korvanta {
namespace {

// The defaulted comparison lets whole logs be compared at once, clock included. Exact equality of
// the clock holds as long as no frame runs between delivery and check.
struct Delivery {
    std::string receiver;
    MessageTypes msg;
    double clock;
    bool operator==(const Delivery&) const = default;
};

// An in-game object that notes every message it receives.
class Listener : public IngameObject {
public:
    bool HandleMessage(const Telegram& msg) override {
        log->push_back({gameObject().name(), msg.Msg, FrameClock::Instance().Time()});
        return true;
    }
    std::vector<Delivery>* log = nullptr;
};

constexpr float kDt = 0.1f;

class MessageDispatcherTest : public ::testing::Test {
protected:
    // The log is set before RegisterInScene, because a registered object can be sent messages and
    // HandleMessage uses the pointer unchecked.
    Listener& Make(const std::string& name, IngameType type) {
        Listener* listener = GameObject::Create(name)->AddComponent<Listener>();
        listener->log = &log;
        listener->SetIngameType(type);
        listener->RegisterInScene();
        return *listener;
    }
    static double Clock() { return FrameClock::Instance().Time(); }
    static void RunFrame() { Engine::Instance().RunFrame(kDt); }

    std::vector<Delivery> log;
};

TEST_F(MessageDispatcherTest, InstanceIsCreatedOnFirstUseAndKept) {
    MessageDispatcher* dispatcher = MessageDispatcher::Instance();
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(dispatcher->gameObject().name(), "MessageDispatcher");
    EXPECT_EQ(MessageDispatcher::Instance(), dispatcher);
}

TEST_F(MessageDispatcherTest, ImmediateMessagesArriveInsideTheCall) {
    Listener& enemy = Make("Enemy", IngameType::ENEMY);
    // A negative delay is treated like zero and also delivers before DispatchMessage returns.
    for (float delay : {0.0f, -1.0f}) {
        log.clear();
        MessageDispatcher::Instance()->DispatchMessage(delay, 7, enemy.ID(), MessageTypes::Msg_Win);
        EXPECT_EQ(log, (std::vector<Delivery>{{"Enemy", MessageTypes::Msg_Win, Clock()}})) << delay;
    }
    log.clear();
    // No object has this ID. The immediate message is dropped, and the delayed one is not even
    // queued, so the receiver is looked up when the message is sent.
    MessageDispatcher::Instance()->DispatchMessage(0.0f, 7, 12345, MessageTypes::Msg_Win);
    MessageDispatcher::Instance()->DispatchMessage(2.0f, 7, 12345, MessageTypes::Msg_Win);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(MessageDispatcher::Instance()->PriorityQ().empty());
}

TEST_F(MessageDispatcherTest, DelayedMessagesArriveInDueOrderOnceTheClockIsStrictlyPast) {
    Listener& a = Make("A", IngameType::ENEMY);
    Listener& b = Make("B", IngameType::GUN);
    MessageDispatcher* dispatcher = MessageDispatcher::Instance();
    RunFrame();
    const double start = Clock();
    dispatcher->DispatchMessage(0.35f, -1, a.ID(), MessageTypes::Msg_Deactive);
    dispatcher->DispatchMessage(0.15f, -1, b.ID(), MessageTypes::Msg_DoubleSpeed);
    dispatcher->DispatchMessage(0.35f, -1, b.ID(), MessageTypes::Msg_Win);
    ASSERT_EQ(dispatcher->PriorityQ().size(), 3u);
    // The message sent second has the shortest delay and moves to the front of the queue.
    EXPECT_EQ(dispatcher->PriorityQ().front().Msg, MessageTypes::Msg_DoubleSpeed);
    for (int i = 0; i < 6; ++i) RunFrame();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].receiver, "B");
    EXPECT_EQ(log[0].msg, MessageTypes::Msg_DoubleSpeed);
    // Delivery needs a clock strictly past the due time. With frames of 0.1, a delay of 0.15 is
    // served 0.2 after the start and one of 0.35 at 0.4, at most a frame late; the extra 1e-6
    // absorbs float rounding.
    EXPECT_GT(log[0].clock, start + 0.15);
    EXPECT_LE(log[0].clock, start + 0.15 + kDt + 1e-6);
    EXPECT_EQ(log[1].clock, log[2].clock) << "two messages due in the same frame arrive in that frame";
    EXPECT_GT(log[1].clock, start + 0.35);
    EXPECT_TRUE(dispatcher->PriorityQ().empty());
}

TEST_F(MessageDispatcherTest, ADelayedMessageWhoseReceiverLeftIsDropped) {
    Listener& a = Make("A", IngameType::ENEMY);
    Listener& b = Make("B", IngameType::ENEMY);
    RunFrame();
    MessageDispatcher::Instance()->DispatchMessage(0.15f, -1, a.ID(), MessageTypes::Msg_Win);
    MessageDispatcher::Instance()->DispatchMessage(0.15f, -1, b.ID(), MessageTypes::Msg_Win);
    // Both receivers existed when the messages were queued. One leaves by unregistering while
    // still alive, the other by being destroyed, so the receiver must be looked up again on
    // delivery.
    a.UnregisterInScene();
    GameObject::Destroy(&b.gameObject());
    RunFrame();  // b is destroyed at the end of this frame; nothing is due yet
    RunFrame();
    RunFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(MessageDispatcher::Instance()->PriorityQ().empty());
}

TEST_F(MessageDispatcherTest, MessagesByTypeReachEveryRegisteredObjectOfThatType) {
    Make("E1", IngameType::ENEMY);
    Make("G1", IngameType::GUN);
    Listener& e2 = Make("E2", IngameType::ENEMY);
    Listener& e3 = Make("E3", IngameType::ENEMY);
    e3.UnregisterInScene();
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Win);
    // The object registered last is served first, so E2 comes before E1. E3 is out because it was
    // unregistered, G1 because of its type.
    EXPECT_EQ(log, (std::vector<Delivery>{{"E2", MessageTypes::Msg_Win, Clock()}, {"E1", MessageTypes::Msg_Win, Clock()}}));
    log.clear();
    MessageDispatcher::Instance()->DispatchMessage(IngameType::BIG_GUN, MessageTypes::Msg_DoubleSpeed);
    EXPECT_TRUE(log.empty());
    (void)e2;
}

TEST(Telegram, ComparisonAndEquality) {
    Telegram early(1.0f, 1, 2, MessageTypes::Msg_Win, {}, {});
    Telegram late(2.0f, 1, 2, MessageTypes::Msg_Win, {}, {});
    Telegram sameTime(1.0f, 5, 2, MessageTypes::Msg_Win, {}, {});
    EXPECT_EQ(early.compareTo(early), 0);
    EXPECT_EQ(early.compareTo(late), -1);
    EXPECT_EQ(late.compareTo(early), 1);
    // The times are equal and only the senders differ, yet the result is 1 and not 0: telegrams
    // due together are not taken for the same one.
    EXPECT_EQ(early.compareTo(sameTime), 1);
    // A null telegram sorts before a real one, and two nulls are equal.
    EXPECT_EQ(TelegramComparer::Compare(nullptr, nullptr), 0);
    EXPECT_EQ(TelegramComparer::Compare(nullptr, &early), -1);
    EXPECT_EQ(TelegramComparer::Compare(&early, nullptr), 1);
    EXPECT_EQ(TelegramComparer::Compare(&early, &early), 0);
    EXPECT_EQ(TelegramComparer::Compare(&early, &late), -1);

    Telegram nearEarly(1.2f, 1, 2, MessageTypes::Msg_Win, {}, {});
    // equals allows some distance in time: 0.2 apart still matches, 1.0 apart does not. A
    // different sender breaks the match even at the same time.
    EXPECT_TRUE(early.equals(nearEarly));
    EXPECT_FALSE(early.equals(late));
    EXPECT_FALSE(early.equals(sameTime));
    const Telegram fresh;
    EXPECT_EQ(fresh.Sender, -1);
    EXPECT_EQ(fresh.Receiver, -1);
    EXPECT_EQ(fresh.DispatchTime, -1.0f);
    // The shorter constructor takes no sender and leaves 0 there, unlike the -1 of a default
    // telegram.
    EXPECT_EQ(Telegram(0.0f, 3, MessageTypes::Msg_Win, {}, {}).Sender, 0);
}

}  // namespace
}  // namespace korvanta
