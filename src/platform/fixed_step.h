#pragma once

namespace korvanta {

// Turns real time into whole steps of one fixed length, so that a window simulates the very
// steps a headless run does: the time left over waits for the next frame. A stall longer
// than the longest frame (a window dragged or suspended) counts as that frame only, so the
// game does not race to catch up.
class FixedStep {
public:
    FixedStep(double step, double longestFrame) : m_Step(step), m_LongestFrame(longestFrame) {}

    // The number of steps due after realSeconds more of real time; 0 while less than a step
    // has gathered.
    int Advance(double realSeconds);
    // The real time until the next step is due.
    double UntilNextStep() const { return m_Step - m_Gathered; }

private:
    double m_Step;
    double m_LongestFrame;
    double m_Gathered = 0.0;
};

}  // namespace korvanta
