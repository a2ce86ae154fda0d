#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korvanta {

// Where effects are heard: the audio device of a windowed run. A run without one (headless,
// no device) has none, and every effect is silently dropped.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the effect `name` over whatever is already playing.
    virtual void Play(std::string_view name, std::span<const std::int16_t> samples) = 0;
    virtual int SampleRate() const = 0;
};

}  // namespace korvanta
