/*
 * Turns elapsed wall-clock time into units of a capped counter and keeps the count and its time
 * stamp in the preferences. Load restores both and catches up silently; from then on Update adds
 * units as they fall due and Consume takes them away. The stamp is the moment the next unit counts
 * from, so a refill moves it by whole periods and not to the present.
 */
#include "foundation/time_refill_unit.h"

#include <algorithm>

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/utilss.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

namespace korvanta {

// m_KeyTime is built from m_KeyValue because key has already been moved from; this relies on
// m_KeyValue being declared before m_KeyTime.
TimeRefillUnit::TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key)
    : m_TimeForRefill(refillTime),
      m_MaxVlue(maxValue),
      m_CurrentValue(defaultValue),
      m_DefaultValue(defaultValue),
      m_LastTimeChange(WallClock::Now()),
      m_KeyValue(std::move(key)),
      m_KeyTime("LastTimeAdd" + m_KeyValue) {}

void TimeRefillUnit::Load() {
    const Preferences& prefs = Preferences::Shared();
    const int stored = prefs.GetInt(m_KeyValue, m_DefaultValue);
    m_CurrentValue = std::clamp(stored, 0, m_MaxVlue);
    bool repaired = m_CurrentValue != stored;
    if (repaired) {
        Log::Write("Erro  refill count " + std::to_string(stored) + " under \"" + m_KeyValue + "\" is outside 0-" +
                   std::to_string(m_MaxVlue) + "; set to " + std::to_string(m_CurrentValue));
    }
    const LocalDateTime now = WallClock::Now();
    // With nothing stored the text of now is parsed instead, so no time has passed and no unit
    // falls due.
    const std::string storedTime = prefs.GetString(m_KeyTime, now.ToText());
    if (const auto time = LocalDateTime::Parse(storedTime)) {
        m_LastTimeChange = *time;
    } else {
        Log::Write("Erro  refill time \"" + storedTime + "\" under \"" + m_KeyTime +
                   "\" is not a date-time; counting from now");
        m_LastTimeChange = now;
        repaired = true;
    }
    // Written back at once: the next start counts on from here instead of from its own now.
    if (repaired) Save();
    Refill(false);
}

void TimeRefillUnit::Update() {
    if (m_CurrentValue >= m_MaxVlue) return;
    Refill(true);
    // Refill leaves m_TimeToNextAdd alone once the counter is full, so the last countdown is
    // cleared here.
    if (m_CurrentValue >= m_MaxVlue) m_TimeToNextAdd = 0;
}

void TimeRefillUnit::Refill(bool raiseEvents) {
    const LocalDateTime now = WallClock::Now();
    // A refill counted from a moment still to come was started under a clock (or time zone)
    // since set back: it counts from now, as a unit taken now would.
    if (m_CurrentValue < m_MaxVlue && m_LastTimeChange > now) {
        Log::Write("Erro  refill time " + m_LastTimeChange.ToText() + " under \"" + m_KeyTime +
                   "\" lies ahead of the clock; counting from now");
        m_LastTimeChange = now;
        Save();
    }
    double elapsed = now.SecondsSince(m_LastTimeChange);
    // With a refill time of 300 and 700 seconds elapsed, two units are added, the stamp moves on
    // 600 seconds, 100 remain and the countdown becomes 200. The loop also ends at the maximum, so
    // a long absence cannot overfill the counter.
    while (m_CurrentValue < m_MaxVlue && elapsed >= m_TimeForRefill) {
        ++m_CurrentValue;
        m_LastTimeChange = m_LastTimeChange.AddSeconds(m_TimeForRefill);
        if (raiseEvents) EventManager::TriggerEvent(GameEvent::kUpdateLife);
        // Saving per unit stores the count together with the stamp that matches it, so a unit
        // already given is not counted again after a restart.
        Save();
        elapsed -= m_TimeForRefill;
    }
    // The clamp keeps the cast within the range of int; the fraction of a second is dropped.
    if (m_CurrentValue < m_MaxVlue) m_TimeToNextAdd = static_cast<int>(std::clamp(m_TimeForRefill - elapsed, 0.0, 2147483647.0));
}

void TimeRefillUnit::Consume(int amount) {
    // The stamp is stale while the counter is full, and without a fresh one the unit just taken
    // could come straight back. Below the maximum the running period goes on undisturbed.
    if (m_CurrentValue == m_MaxVlue) m_LastTimeChange = WallClock::Now();
    m_CurrentValue = std::max(m_CurrentValue - amount, 0);
    EventManager::TriggerEvent(GameEvent::kUpdateLife);
    Save();
}

void TimeRefillUnit::Save() const {
    Preferences& prefs = Preferences::Shared();
    prefs.SetInt(m_KeyValue, m_CurrentValue);
    prefs.SetString(m_KeyTime, m_LastTimeChange.ToText());
}

std::optional<std::string> TimeRefillUnit::GetTimeToNextAdd(int type, std::string_view _defValue) const {
    if (type != 2 && type != 3) return std::nullopt;
    if (m_CurrentValue >= m_MaxVlue) return std::string(_defValue);
    if (type == 3) return Utilss::GetTimeStringFromSecond(m_TimeToNextAdd);
    const int t = std::max(m_TimeToNextAdd, 0);
    const int seconds = t % 60;
    // Minutes are not wrapped into hours: 125 gives 02:05 and 3700 gives 61:40.
    return (t < 600 ? "0" : "") + std::to_string(t / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

}  // namespace korvanta
