#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvanta {

class SoundOutput;

// The game's short sound effects by name ("shot", "laser", "hit", "kill", "coin", "merge",
// "levelup", "button", "boss", "win", "loss"), made by SoundSynth from the recipes in
// "sounds/effects" the first time one is heard. Play is silent and never fails without an
// output, while muted, or for a name or recipe table that is missing (logged once).
class Sound {
public:
    static constexpr const char* kMutePreference = "SoundMuted";

    static void Play(std::string_view name);

    // Kept in the preferences, so the choice lasts between runs.
    static bool IsMuted();
    static void SetMuted(bool muted);

    // The output effects go to; nullptr (the start) drops them all.
    static void SetOutput(SoundOutput* output);
    static bool HasOutput();

    // The rendered samples of an effect at the output's sample rate (or the table's own
    // without an output); empty for an unknown name.
    static const std::vector<std::int16_t>& Samples(std::string_view name);
};

}  // namespace korvanta
