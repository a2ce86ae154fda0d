/*
 * Checks the order in which a state machine calls the hooks of its states. The states append a
 * line to the owner's journal from their hooks, and each test compares the whole journal, so a
 * missing, extra or reordered call shows up. The global state runs before the current one on an
 * update, but is asked second for a message, after the current state has declined it. The last
 * test covers a state that changes the machine again from inside its own Enter.
 */
#include "foundation/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "platform/game_object.h"

namespace korvanta {
namespace {

struct Owner {
    std::vector<std::string> journal;
};

// A state that writes its hooks into the owner's journal and handles the messages it is told to.
class NamedState : public State<Owner> {
public:
    NamedState(std::string name, MessageTypes handles) : m_Name(std::move(name)), m_Handles(handles) {}
    void Enter(Owner* go) override { go->journal.push_back(m_Name + ":enter"); }
    void Execute(Owner* go) override { go->journal.push_back(m_Name + ":execute"); }
    void Exit(Owner* go) override { go->journal.push_back(m_Name + ":exit"); }
    // The line is written before the answer is decided, so a state that declines a message still
    // appears in the journal. That is how the tests see who was asked and in what order.
    bool OnMessage(Owner* go, const Telegram& msg) override {
        go->journal.push_back(m_Name + ":message");
        return msg.Msg == m_Handles;
    }

private:
    std::string m_Name;
    MessageTypes m_Handles;
};

class StateMachineTest : public ::testing::Test {
protected:
    // SetCurrentState installs the first state without calling its Enter, so the journal is still
    // empty when a test body starts.
    StateMachineTest() : machine(&owner) {
        machine.SetCurrentState(&wait);
        machine.SetGlobalState(&global);
    }

    Owner owner;
    NamedState global{"global", MessageTypes::Msg_DoubleSpeed};
    NamedState wait{"wait", MessageTypes::Msg_Win};
    NamedState move{"move", MessageTypes::Msg_None};
    // Declared last, so the owner and the states it points to are built before it and destroyed
    // after it.
    StateMachine<Owner> machine;
};

TEST_F(StateMachineTest, UpdateRunsTheGlobalStateFirstAndTheInitialStateIsNotEntered) {
    machine.Update();
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"global:execute", "wait:execute"}));
}

TEST_F(StateMachineTest, NothingStepsWhileTheGameIsPausedButMessagesStillArrive) {
    GameManager* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    ASSERT_EQ(GameManager::Instance(), game);
    // The pause reaches the machine through the GameManager instance, not through a call on the
    // machine, so a manager has to exist for this test.
    game->PauseGame();
    machine.Update();
    EXPECT_TRUE(owner.journal.empty());
    Telegram win;
    win.Msg = MessageTypes::Msg_Win;
    // Messages are delivered during the pause, so the journal gets "wait:message" before either of
    // the execute lines that follow the resume.
    EXPECT_TRUE(machine.HandleMessage(win));
    game->ResumeGame();
    machine.Update();
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"wait:message", "global:execute", "wait:execute"}));
}

TEST_F(StateMachineTest, UnhandledMessagesGoToTheGlobalState) {
    struct Case {
        MessageTypes msg;
        bool handled;
        std::vector<std::string> journal;
    };
    // Msg_Win is taken by the wait state, so the global state is never asked. Msg_DoubleSpeed
    // falls through to the global state, which takes it. Msg_Impact is declined by both, and
    // HandleMessage reports false.
    const std::vector<Case> cases = {
        {MessageTypes::Msg_Win, true, {"wait:message"}},
        {MessageTypes::Msg_DoubleSpeed, true, {"wait:message", "global:message"}},
        {MessageTypes::Msg_Impact, false, {"wait:message", "global:message"}},
    };
    for (const Case& c : cases) {
        owner.journal.clear();
        Telegram telegram;
        telegram.Msg = c.msg;
        EXPECT_EQ(machine.HandleMessage(telegram), c.handled);
        EXPECT_EQ(owner.journal, c.journal);
    }
    // A machine with neither a current nor a global state must report the message as unhandled
    // rather than call through a null state.
    StateMachine<Owner> empty(&owner);
    EXPECT_FALSE(empty.HandleMessage(Telegram()));
}

TEST_F(StateMachineTest, ChangeStateExitsThenEntersAndRemembersThePreviousState) {
    machine.ChangeState(&move);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"wait:exit", "move:enter"}));
    EXPECT_TRUE(machine.isInState(&move));
    EXPECT_FALSE(machine.isInState(&wait));
    EXPECT_EQ(machine.PreviousState(), &wait);
    EXPECT_EQ(machine.NextState(), &move);
    EXPECT_EQ(machine.GlobalState(), &global);

    owner.journal.clear();
    machine.RevertToPreviousState();
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"move:exit", "wait:enter"}));
    EXPECT_EQ(machine.CurrentState(), &wait);
    EXPECT_EQ(machine.PreviousState(), &move);

    owner.journal.clear();
    // Changing to the state already current is not skipped: it exits and enters again, and the
    // previous state becomes that same state. A later revert would therefore stay in it.
    machine.ChangeState(&wait);
    EXPECT_EQ(owner.journal, (std::vector<std::string>{"wait:exit", "wait:enter"}));
    EXPECT_EQ(machine.PreviousState(), machine.CurrentState());
}

// A state whose Enter changes on at once, as a dead character does.
class PassingState : public State<Owner> {
public:
    // The machine is held as a reference to a pointer, so the pointer is read when Enter runs and
    // the caller's pointer variable must outlive this state.
    PassingState(StateMachine<Owner>*& machine, State<Owner>* next) : m_Machine(machine), m_Next(next) {}
    void Enter(Owner* go) override {
        go->journal.push_back("pass:enter");
        // This call returns only after pass has been exited and the next state entered, so the
        // rest of this Enter runs when its state is no longer current.
        m_Machine->ChangeState(m_Next);
        go->journal.push_back("pass:enter done");
    }
    void Execute(Owner*) override {}
    void Exit(Owner* go) override { go->journal.push_back("pass:exit"); }
    bool OnMessage(Owner*, const Telegram&) override { return false; }

private:
    StateMachine<Owner>*& m_Machine;
    State<Owner>* m_Next;
};

TEST_F(StateMachineTest, AChangeFromInsideEnterRunsToItsEndFirst) {
    StateMachine<Owner>* self = &machine;
    PassingState pass(self, &move);
    machine.ChangeState(&pass);
    // The inner change is nested, not queued: move is entered before pass finishes its own Enter.
    // For this to work the outer ChangeState must have made pass current before calling Enter,
    // otherwise the inner one would exit the wrong state.
    EXPECT_EQ(owner.journal,
              (std::vector<std::string>{"wait:exit", "pass:enter", "pass:exit", "move:enter", "pass:enter done"}));
    EXPECT_EQ(machine.CurrentState(), &move);
    EXPECT_EQ(machine.PreviousState(), &pass);
}

}  // namespace
}  // namespace korvanta
