/*
 * Checks the save throttle by feeding it seconds directly and counting callback runs. A save
 * resets the cooldown to 5 seconds, and a request made during that time becomes a debt that a
 * later Update pays.
 */
#include <gtest/gtest.h>

#include "profile/saving_machine.h"

namespace korvanta {
namespace {

class SavingMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.Setup(5.0f, [this] { ++saves; });
    }
    SavingMachine machine;
    int saves = 0;
};

TEST_F(SavingMachineTest, TheFirstTickSavesWhatStartUpOwes) {
    machine.Update(0.016f);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(machine.debt, 0);
    EXPECT_FALSE(machine.IsReady());
    machine.Update(1.0f);
    EXPECT_EQ(saves, 1);
}

TEST_F(SavingMachineTest, ASaveDuringTheCooldownIsOwedUntilItEnds) {
    machine.Update(0.0f);
    machine.Save();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(machine.debt, 1);
    machine.Update(4.0f);
    EXPECT_EQ(saves, 1);
    // 4 + 1 seconds use up the cooldown of 5, so the owed save runs now and a new cooldown begins.
    machine.Update(1.0f);
    EXPECT_EQ(saves, 2);
    EXPECT_FLOAT_EQ(machine.cooldown, 5.0f);
}

TEST_F(SavingMachineTest, SaveRunsAtOnceWhenReadyAndForceSaveAlways) {
    // Clears the save owed from start-up, so that only the calls below are counted.
    machine.debt = 0;
    machine.Save();
    EXPECT_EQ(saves, 1);
    machine.ForceSave();
    EXPECT_EQ(saves, 2);
    EXPECT_FLOAT_EQ(machine.cooldown, 5.0f);
}

TEST(SavingMachineWithoutFunctionTest, ForceSaveWithoutAFunctionDoesNothing) {
    SavingMachine machine;
    machine.ForceSave();
    EXPECT_TRUE(machine.IsReady());
    machine.Update(0.0f);  // owes the first save, has nothing to run
    EXPECT_EQ(machine.debt, 0);
}

}  // namespace
}  // namespace korvanta
