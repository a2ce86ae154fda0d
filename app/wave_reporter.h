#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "flow/wave_outcomes.h"
#include "platform/engine_object.h"

namespace korvanta {

// Prints one line for every wave outcome, read by tools:
//     wave <n> <won|lost> t=<game seconds> gold=<gold> guns=<pieces on the board>
// then, with the pacing report,
//     goldw=<gold on hand in waves of kill gold> earned=<all gold paid so far> kills=<paid by
//     kills> life=<median seconds an enemy of the wave lived> boss=<the boss's, or ->
// (and " rss=<resident KiB of the process>" with the memory report), and ends the run once
// the wave limit, the game-time limit or the pause limit is reached (0: none). The pacing report also prints
//     box goldw=<gold of an opened box in waves of kill gold> t=<game seconds>
// for every box opened and, when the run ends,
//     end <goal|stall|time|waves|output|paused> t=<game seconds>
class WaveReporter : private EngineObject {
public:
    struct Options {
        bool memory = false;
        bool pacing = false;
    };
    WaveReporter(std::ostream& out, int maxWaves, double maxGameSeconds, Options options);
    ~WaveReporter();
    WaveReporter(const WaveReporter&) = delete;
    WaveReporter& operator=(const WaveReporter&) = delete;

    // Also ends the run once wave untilWave is won, or once stallGameSeconds of game time pass
    // without a win beyond the best so far (0: none).
    void SetGoal(int untilWave, double stallGameSeconds) {
        m_UntilWave = untilWave;
        m_StallSeconds = stallGameSeconds;
    }

    // Also ends the run once the game has stayed paused for pausedGameSeconds of game time
    // on end (0: never): headless, nobody is there to lift the pause.
    void SetPauseLimit(double pausedGameSeconds) { m_PauseLimit = pausedGameSeconds; }
    // The run ended on that limit.
    bool StuckPaused() const { return m_StuckPaused; }
    // What held the game then: the popup on top, or that none was open.
    const std::string& PauseHolder() const { return m_PauseHolder; }

    // After each frame: prints the outcomes of the frame (the gold of its last kill counted)
    // and asks the app to quit when a limit is reached.
    void AfterFrame();
    // How many wave lines were written.
    int Reported() const { return m_Printed; }
    // A wave line could not be written (the reader of stdout went away, a full disk): the
    // run was asked to quit, which saves, and ends with a non-zero exit.
    bool OutputLost() const { return m_OutputLost; }

private:
    struct Pending {
        WaveOutcome outcome;
        double time = 0.0;
    };

    void PrintPacing(int wave);
    void PrintEnd(const char* reason, double now);

    std::ostream& m_Out;
    int m_MaxWaves;
    double m_MaxGameSeconds;
    Options m_Options;
    std::vector<float> m_Lives;  // of the wave's enemies killed so far
    float m_BossLife = -1.0f;
    bool m_Ended = false;
    int m_Printed = 0;
    int m_UntilWave = 0;
    double m_StallSeconds = 0.0;
    int m_BestWon = 0;
    double m_BestTime = 0.0;
    std::vector<Pending> m_Pending;
    bool m_OutputLost = false;
    double m_PauseLimit = 0.0;
    double m_PausedSince = -1.0;  // game time the pause began; -1 while the game runs
    bool m_StuckPaused = false;
    std::string m_PauseHolder;
};

}  // namespace korvanta
