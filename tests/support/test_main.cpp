#include <gtest/gtest.h>

#include "platform/process_state.h"

namespace {

// Every test starts from a fresh process: no objects, scenes, instances or clocks left over
// from the test before.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { korvanta::ResetAllProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);
    const int result = RUN_ALL_TESTS();
    // The last test's SDK threads stop here, not while the process exits.
    korvanta::ResetAllProcessState();
    return result;
}
