#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_output.h"

namespace korvanta {

// SDL's audio device, mixing the effects that play at once. The same effect started again
// within a few milliseconds is heard once (a volley of bullets is one shot, not a roar).
class SdlSoundOutput : public SoundOutput {
public:
    // nullptr when there is no audio device; the run is then silent.
    static std::unique_ptr<SdlSoundOutput> Open();
    ~SdlSoundOutput() override;

    void Play(std::string_view name, std::span<const std::int16_t> samples) override;
    int SampleRate() const override { return m_SampleRate; }

private:
    struct Voice {
        std::string name;
        std::vector<std::int16_t> samples;
        std::size_t position = 0;
        std::uint64_t startedTicks = 0;
    };

    SdlSoundOutput() = default;
    static void Fill(void* self, std::uint8_t* stream, int length);
    void Mix(std::int16_t* out, std::size_t count);

    std::uint32_t m_Device = 0;
    int m_SampleRate = 22050;
    std::vector<Voice> m_Voices;
};

}  // namespace korvanta
