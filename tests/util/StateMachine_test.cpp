/*
 * Drives util::StateMachine through its public calls and pins down when a requested transition
 * happens. setNext only records a request; the following update leaves the old state, enters the
 * new one and then updates it. The plain tests build a machine of their own, while the fixture
 * tests share one with states 1 to 3, whose handlers append text to a journal. Comparing the whole
 * journal checks the order of the calls as well as their number.
 */
#include "util/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using util::StateMachine;

// A machine whose states write what happens to them into one journal.
class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id : {1, 2, 3}) {
            StateMachine::State* state = machine.createState(id);
            const std::string name = std::to_string(id);
            // name is captured by value because it belongs to one pass of the loop, while the
            // handler runs later. previous is null on the very first entry, which the journal
            // shows as "none".
            state->onEnterFunc = [this, name](StateMachine::State* previous) {
                journal.push_back("enter " + name + " from " + (previous ? std::to_string(previous->id) : "none"));
            };
            // The journal holds whole milliseconds, so expected entries need no float text: a dt
            // of 0.016f becomes "update 1 16".
            state->onUpdateFunc = [this, name](float dt) {
                journal.push_back("update " + name + " " + std::to_string(static_cast<int>(dt * 1000)));
            };
            state->onExitFunc = [this, name] { journal.push_back("exit " + name); };
        }
    }

    StateMachine machine;
    std::vector<std::string> journal;
};

TEST(StateMachineBasics, ANewMachineDoesNothing) {
    StateMachine machine;
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.nextState(), nullptr);
    machine.update(0.016f);
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(StateMachine::State().id, -1);
}

TEST(StateMachineBasics, GetStateFindsTheFirstOfSharedIds) {
    StateMachine machine;
    StateMachine::State* first = machine.createState(7);
    // The handler marks the first state, so the lookup below can tell it from the second state
    // with the same id, which has none.
    first->onExitFunc = [] {};
    machine.createState(7);
    StateMachine::State* found = machine.getState(7);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(static_cast<bool>(found->onExitFunc));
    EXPECT_EQ(machine.getState(8), nullptr);
}

// Update, exit and enter handlers are optional: an unset one must be skipped, since calling an
// empty std::function throws.
TEST(StateMachineBasics, StatesWithoutHandlersCanBeEnteredUpdatedAndLeft) {
    StateMachine machine;
    machine.createState(1);
    machine.createState(2);
    EXPECT_TRUE(machine.setNext(1));
    machine.update(0.1f);
    EXPECT_TRUE(machine.setNext(2));
    machine.update(0.1f);
    ASSERT_NE(machine.currentState(), nullptr);
    EXPECT_EQ(machine.currentState()->id, 2);
}

TEST(StateMachineBasics, CopiedStatesKeepIdAndHandlers) {
    StateMachine::State state(4);
    int calls = 0;
    state.onUpdateFunc = [&calls](float) { ++calls; };
    // The copy is const, so onUpdate must be callable on a const state. The handler holds calls by
    // reference, so running the copy's handler still raises the counter here.
    const StateMachine::State copy = state;
    copy.onUpdate(0.5f);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(StateMachineTest, TransitionsRunExitEnterAndUpdateInOneUpdate) {
    EXPECT_TRUE(machine.setNext(1));
    EXPECT_EQ(machine.nextState(), machine.getState(1));
    EXPECT_EQ(machine.currentState(), nullptr) << "nothing happens before the update";
    machine.update(0.016f);
    machine.update(0.020f);
    EXPECT_TRUE(machine.setNext(2));
    machine.update(0.030f);
    // The update that enters a state also updates it with the same dt, so 0.016f gives both "enter
    // 1" and "update 1 16". Leaving state 1 adds no further update of it.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter 1 from none", "update 1 16", "update 1 20", "exit 1",
                                                 "enter 2 from 1", "update 2 30"}));
    EXPECT_EQ(machine.currentState()->id, 2);
    EXPECT_EQ(machine.nextState(), nullptr);
}

TEST_F(StateMachineTest, TheFirstRequestBetweenUpdatesWins) {
    EXPECT_TRUE(machine.setNext(1));
    // A refused request returns false and does not replace the pending one, so state 1 is entered
    // below.
    EXPECT_FALSE(machine.setNext(2));
    machine.update(0.0f);
    EXPECT_EQ(machine.currentState()->id, 1);
}

TEST_F(StateMachineTest, TheCurrentStateIsNeverReenteredFromItself) {
    machine.setNext(1);
    machine.update(0.0f);
    EXPECT_FALSE(machine.setNext(1));
    EXPECT_EQ(machine.nextState(), nullptr);
    EXPECT_TRUE(machine.setNext(2));
    machine.update(0.0f);
    EXPECT_TRUE(machine.setNext(1)) << "accepted again once another state was entered";
}

TEST_F(StateMachineTest, RequestsDuringATransitionAreRefused) {
    std::vector<bool> answers;
    // These two handlers replace the fixture's own, so this test checks the collected answers
    // instead of the journal.
    machine.getState(1)->onExitFunc = [this, &answers] {
        answers.push_back(machine.setNext(3));
        EXPECT_EQ(machine.currentState()->id, 1) << "the state being left is still current";
    };
    machine.getState(2)->onEnterFunc = [this, &answers](StateMachine::State*) { answers.push_back(machine.setNext(3)); };
    machine.setNext(1);
    machine.update(0.0f);
    machine.setNext(2);
    machine.update(0.0f);
    // One answer comes from the exit of 1 and one from the entry of 2. Both are false, and no
    // request for 3 is left pending afterwards.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(machine.currentState()->id, 2);
    EXPECT_EQ(machine.nextState(), nullptr);
}

TEST_F(StateMachineTest, ARequestFromAnUpdateIsCarriedOutNextUpdate) {
    // Unlike exit and enter handlers, an update handler may request a state. The request stays
    // pending until the next update, so state 1 is still current after the first one.
    machine.getState(1)->onUpdateFunc = [this](float) { machine.setNext(2); };
    machine.setNext(1);
    machine.update(0.0f);
    EXPECT_EQ(machine.currentState()->id, 1);
    EXPECT_EQ(machine.nextState(), machine.getState(2));
    machine.update(0.0f);
    EXPECT_EQ(machine.currentState()->id, 2);
}

TEST_F(StateMachineTest, AnUnknownIdLeavesTheCurrentStateRunning) {
    machine.setNext(1);
    machine.update(0.0f);
    journal.clear();
    // An unknown id is accepted with true but yields no next state, so the return value alone does
    // not prove that a transition will follow.
    EXPECT_TRUE(machine.setNext(42));
    EXPECT_EQ(machine.nextState(), nullptr);
    machine.update(0.010f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update 1 10"}));
}

TEST_F(StateMachineTest, DestructionDoesNotCallExit) {
    // The machine is held by pointer so that it can be destroyed while exited, which the handler
    // refers to, is still alive to be checked.
    auto owned = std::make_unique<StateMachine>();
    bool exited = false;
    owned->createState(1)->onExitFunc = [&exited] { exited = true; };
    owned->setNext(1);
    owned->update(0.0f);
    owned.reset();
    EXPECT_FALSE(exited);
}

}  // namespace
