/*
 * Plays sound effects by mixing 16-bit mono samples in SDL's audio callback. Open starts the audio
 * subsystem and the device, Play adds a voice from the caller's thread, and Mix, reached through
 * Fill, sums the voices and drops the finished ones. Both threads use m_Voices, so Play touches it
 * only while holding the device lock, which SDL also holds around the callback.
 */
#include "platform/sdl/sdl_sound_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace korvanta {

namespace {

constexpr std::size_t kMaxVoices = 12;
constexpr std::uint64_t kRepeatGapMs = 45;

#ifdef __linux__
extern "C" {
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}
#endif

// ALSA writes every failed probe for a device to stderr itself (eight lines on a machine with
// no sound card); the one "No sound" line below says it all. SDL loads the same library later
// and finds the quiet handler in place. A system without ALSA has nothing to silence.
void SilenceAlsa() {
#ifdef __linux__
    // A static local runs the lookup once per process. The library handle is never closed, so the
    // handler stays installed.
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (alsa == nullptr) return false;
        using SetHandler = int (*)(AlsaErrorHandler);
        const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set != nullptr && set(&IgnoreAlsaError) == 0;
    }();
    (void)silenced;
#endif
}

}  // namespace

std::unique_ptr<SdlSoundOutput> SdlSoundOutput::Open() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlSoundOutput> output(new SdlSoundOutput());
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlSoundOutput::Fill;
    // The callback keeps this raw pointer. Handing the unique_ptr to the caller does not move the
    // object, so the pointer holds until the destructor closes the device.
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // Only the frequency may differ from what was asked; SDL converts the rest, so Mix can count
    // on 16-bit mono.
    output->m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (output->m_Device == 0) {
        Log::Warn(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Samples are not resampled here, so whoever makes them has to use this rate, not the 22050
    // asked for.
    output->m_SampleRate = have.freq;
    SDL_PauseAudioDevice(output->m_Device, 0);
    return output;
}

SdlSoundOutput::~SdlSoundOutput() {
    // Closing waits for a running callback to end, so Mix cannot touch m_Voices while it is being
    // destroyed.
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::Play(std::string_view name, std::span<const std::int16_t> samples) {
    const std::uint64_t now = SDL_GetTicks64();
    SDL_LockAudioDevice(m_Device);
    const bool repeated = std::any_of(m_Voices.begin(), m_Voices.end(), [&](const Voice& voice) {
        // An effect started at 1000 ms blocks the same name at 1044 ms but not at 1045. Only
        // voices still playing are compared.
        return voice.name == name && now - voice.startedTicks < kRepeatGapMs;
    });
    if (!repeated) {
        // Voices are appended as they start, so the first is the oldest, and it is cut off to make
        // room.
        if (m_Voices.size() >= kMaxVoices) m_Voices.erase(m_Voices.begin());
        m_Voices.push_back({std::string(name), std::vector<std::int16_t>(samples.begin(), samples.end()), 0, now});
    }
    SDL_UnlockAudioDevice(m_Device);
}

void SdlSoundOutput::Fill(void* self, std::uint8_t* stream, int length) {
    static_cast<SdlSoundOutput*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                            static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

// Runs on SDL's audio thread with the device locked.
void SdlSoundOutput::Mix(std::int16_t* out, std::size_t count) {
    // Summing in int leaves room for all voices at full volume, and clamping waits until the end:
    // 30000 + 10000 gives 40000 and is written as 32767.
    std::vector<int> sum(count, 0);
    for (Voice& voice : m_Voices) {
        // position never passes the end of the samples, so the subtraction cannot wrap. A voice
        // with 300 samples left in a buffer of 512 adds those and leaves the rest as it was.
        const std::size_t n = std::min(count, voice.samples.size() - voice.position);
        for (std::size_t i = 0; i < n; ++i) sum[i] += voice.samples[voice.position + i];
        voice.position += n;
    }
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.position >= voice.samples.size(); });
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace korvanta
