#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/local_date_time.h"

namespace korvanta {

// A counter that gains one unit every m_TimeForRefill seconds of the local wall clock up
// to m_MaxVlue, keeps counting while the app is closed, and keeps itself in the shared
// preferences: the count under m_KeyValue, the moment the next unit counts from under
// m_KeyTime ("LastTimeAdd" + key) as a date-time text. A stored time that does not read
// back, or lies ahead of the clock (set back since), counts from now and a stored count
// outside 0 to m_MaxVlue is held to it: one log line each, written back at once, so it never
// keeps the profile from loading nor the counter from refilling.
class TimeRefillUnit {
public:
    TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key);

    // Reads the preferences and adds every unit that fell due meanwhile, without events.
    void Load();
    // The refill step with events; the owner calls it every frame.
    void Update();
    // Takes amount units (the count never goes below 0); raises "UpdateLife" and saves.
    void Consume(int amount);
    void Save() const;
    int GetCurrentValue() const { return m_CurrentValue; }
    // Type 2: mm:ss to the next unit; type 3: hh:mm:ss; _defValue when full; no text for
    // other types.
    std::optional<std::string> GetTimeToNextAdd(int type, std::string_view _defValue) const;

    int m_TimeForRefill;
    int m_MaxVlue;
    int m_CurrentValue;
    int m_DefaultValue;
    LocalDateTime m_LastTimeChange;
    int m_TimeToNextAdd = 0;
    std::string m_KeyValue;
    std::string m_KeyTime;

private:
    void Refill(bool raiseEvents);
};

}  // namespace korvanta
