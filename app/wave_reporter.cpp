/*
 * Turns wave outcomes and kill events into the text lines of a run and decides when the run ends.
 * A listener queues outcomes as they arrive, and with pacing on another collects how long enemies
 * lived. AfterFrame, called once a frame, prints the queue, then tests the limits against the
 * frame clock and asks the application to quit when one is met. Kill figures gather between wave
 * lines and are reset by each line that prints them.
 */
#include "wave_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "board/board.h"
#include "combat/cell.h"
#include "flow/game_manager.h"
#include "foundation/game_events.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_pause.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "ui/gui_manager.h"
#include "ui/ui_canvas.h"
#include "platform/frame_clock.h"
#include "platform/process_memory.h"
#include "profile/gold_ledger.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"

namespace korvanta {

namespace {

// Counts taken cells on both the gun points and the waiting board; without a game or a board the
// count is 0.
int PiecesOnBoard() {
    const GameManager* game = GameManager::Instance();
    const Board* board = game != nullptr ? game->m_Board.Get() : nullptr;
    if (board == nullptr) return 0;
    int count = 0;
    for (const auto* cells : {&board->m_GunPointCells, &board->m_WaitingBoardCells}) {
        for (const Ref<Cell>& cell : *cells) {
            if (cell.Get() != nullptr && cell.Get()->IsTaken()) ++count;
        }
    }
    return count;
}

std::string Gold() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetGold().ToString3() : "0";
}

std::string Scientific(const BigNumber& value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", value.ToDouble());
    return text;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

std::string TopPopupName() {
    const GUIManager* screens = GUIManager::Instance();
    const UICanvas* popup = screens != nullptr ? screens->GetCurrentPopup() : nullptr;
    return popup != nullptr ? "popup " + popup->gameObject().name() + " on top" : "no popup open";
}

}  // namespace

WaveReporter::WaveReporter(std::ostream& out, int maxWaves, double maxGameSeconds, Options options)
    : m_Out(out), m_MaxWaves(maxWaves), m_MaxGameSeconds(maxGameSeconds), m_Options(options) {
    WaveOutcomes::SetListener([this](const WaveOutcome& outcome) {
        // The time is stamped here because the line is printed later, in AfterFrame, when the gold
        // is read.
        m_Pending.push_back(Pending{outcome, FrameClock::Instance().Time()});
    });
    if (!m_Options.pacing) return;
    GameEventQueue::Main().Listen<EnemyKilled>(GameStage::SHOW, *this, [this](const EnemyKilled& kill) {
        if (kill.boss) {
            m_BossLife = kill.lifeSeconds;
        } else {
            m_Lives.push_back(kill.lifeSeconds);
        }
    });
}

// The listener captures this, so it must be removed before the object goes away.
WaveReporter::~WaveReporter() { WaveOutcomes::SetListener(nullptr); }

void WaveReporter::AfterFrame() {
    for (const Pending& pending : m_Pending) {
        // Outcomes beyond the wave limit are dropped, not kept: the clear after the loop discards
        // them too.
        if (m_MaxWaves > 0 && m_Printed >= m_MaxWaves) break;
        m_Out << "wave " << pending.outcome.wave << (pending.outcome.won ? " won" : " lost")
              << " t=" << Seconds(pending.time) << " gold=" << Gold() << " guns=" << PiecesOnBoard();
        if (m_Options.pacing) PrintPacing(pending.outcome.wave);
        if (m_Options.memory) m_Out << " rss=" << ProcessMemory::ResidentKiB();
        m_Out << std::endl;
        // The flush by std::endl comes first, so a failed write shows in the stream state here.
        if (!m_Out) m_OutputLost = true;
        ++m_Printed;
        if (pending.outcome.won && pending.outcome.wave > m_BestWon) {
            m_BestWon = pending.outcome.wave;
            m_BestTime = pending.time;
        }
    }
    m_Pending.clear();
    const double now = FrameClock::Instance().Time();
    if (m_Options.pacing) {
        for (const double box : GoldLedger::TakeBoxes()) m_Out << "box goldw=" << box << " t=" << Seconds(now) << '\n';
    }
    const bool wavesDone = m_MaxWaves > 0 && m_Printed >= m_MaxWaves;
    const bool timeUp = m_MaxGameSeconds > 0.0 && now >= m_MaxGameSeconds;
    const bool goalWon = m_UntilWave > 0 && m_BestWon >= m_UntilWave;
    // m_BestTime starts at 0, so before any win the stall counts from time 0. With a limit of 600
    // and the best win at 1200, the run ends at 1800.
    const bool stalled = m_StallSeconds > 0.0 && now - m_BestTime >= m_StallSeconds;
    if (!GamePause::IsPaused()) {
        // Any unpaused frame restarts the count, so separate short pauses do not add up.
        m_PausedSince = -1.0;
    } else if (m_PausedSince < 0.0) {
        m_PausedSince = now;
    }
    m_StuckPaused = m_PauseLimit > 0.0 && m_PausedSince >= 0.0 && now - m_PausedSince >= m_PauseLimit;
    if (m_StuckPaused) m_PauseHolder = TopPopupName();
    if (!(wavesDone || timeUp || goalWon || stalled || m_OutputLost || m_StuckPaused)) return;
    // Several limits can be met in one frame; the first in this chain names the reason, so a goal
    // won just as time runs out reads "goal".
    PrintEnd(goalWon ? "goal" : stalled ? "stall" : timeUp ? "time" : m_OutputLost ? "output" : m_StuckPaused ? "paused" : "waves", now);
    Application::Quit();
}

void WaveReporter::PrintPacing(int wave) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const BigNumber gold = profile != nullptr ? profile->GetGold() : BigNumber();
    float life = -1.0f;
    if (!m_Lives.empty()) {
        // With an even count this takes the upper of the two middle values: 2, 4, 6, 8 gives index
        // 2, so 6. nth_element reorders the list, which is harmless as it is cleared below.
        const auto middle = m_Lives.begin() + static_cast<std::ptrdiff_t>(m_Lives.size() / 2);
        std::nth_element(m_Lives.begin(), middle, m_Lives.end());
        life = *middle;
    }
    m_Out << " goldw=" << (gold / GoldLedger::WaveKillGold(wave)).ToDouble() << " earned=" << Scientific(GoldLedger::TotalEarned())
          << " kills=" << Scientific(GoldLedger::KillEarned()) << " life=" << life << " boss=" << m_BossLife;
    // When two outcomes share a frame, the first line takes all the kills and the second prints -1
    // for both lives.
    m_Lives.clear();
    m_BossLife = -1.0f;
}

void WaveReporter::PrintEnd(const char* reason, double now) {
    // The flag keeps the end line single even if AfterFrame runs again after the quit request.
    if (!m_Options.pacing || m_Ended) return;
    m_Ended = true;
    m_Out << "end " << reason << " t=" << Seconds(now) << std::endl;
}

}  // namespace korvanta
