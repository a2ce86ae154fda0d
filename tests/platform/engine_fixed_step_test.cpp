/*
 * Checks that FixedStep turns uneven frame times into whole steps: Advance returns the steps now
 * due and keeps the remainder, and UntilNextStep tells how much time is still missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fixed_step.h"

namespace korvanta {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kLongest = 0.1;

struct Case {
    const char* what;
    std::vector<double> frames;  // real seconds of each window frame
    std::vector<int> steps;      // the steps each one calls for
};

TEST(FixedStepTest, RealTimeBecomesWholeStepsAndTheRestWaits) {
    // In the stall row 5.0 s is cut to kLongest, and 0.1 * 60 gives 6 steps. The 1e-9 extras lift
    // a sum over the step boundary, where rounding could leave it just short.
    const std::vector<Case> cases = {
        {"a frame of exactly one step", {kStep, kStep}, {1, 1}},
        {"fast frames gather until a step is due", {kStep / 3, kStep / 3, kStep / 3 + 1e-9}, {0, 0, 1}},
        {"a slow frame runs several steps", {2.5 * kStep, 0.5 * kStep + 1e-9}, {2, 1}},
        {"a stall counts as the longest frame only", {5.0, kStep}, {6, 1}},
        {"time running backwards counts as none", {-1.0, kStep}, {0, 1}},
    };
    for (const Case& c : cases) {
        // A new pace for each row, so no remainder carries over.
        FixedStep pace(kStep, kLongest);
        std::vector<int> steps;
        for (const double seconds : c.frames) steps.push_back(pace.Advance(seconds));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST(FixedStepTest, TellsHowLongUntilTheNextStep) {
    FixedStep pace(kStep, kLongest);
    EXPECT_EQ(pace.Advance(kStep / 4), 0);
    EXPECT_NEAR(pace.UntilNextStep(), 0.75 * kStep, 1e-12);
}

}  // namespace
}  // namespace korvanta
