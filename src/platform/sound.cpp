/*
 * Plays effects by name, doing the costly work only once. Play asks Samples for an effect, which
 * looks in the rendered cache, then reads the recipes if needed and renders the missing effect at
 * the current output's rate. Everything shared sits in one SoundState without a lock, so calls
 * belong on one thread.
 */
#include "platform/sound.h"

#include <map>
#include <set>
#include <string>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/sound_output.h"
#include "platform/sound_synth.h"

namespace korvanta {

namespace {

constexpr const char* kRecipePath = "sounds/effects";

struct SoundState {
    SoundOutput* output = nullptr;
    bool read = false;
    SoundSynth::Recipes recipes;
    // A map keeps its elements in place as it grows, so references returned by Samples survive
    // later renders.
    std::map<std::string, std::vector<std::int16_t>, std::less<>> rendered;
    std::set<std::string, std::less<>> reported;
};

SoundState& State() {
    static SoundState state;
    static const bool registered = (RegisterProcessReset([] { state = SoundState(); }), true);
    (void)registered;
    return state;
}

const SoundSynth::Recipes& Recipes() {
    SoundState& state = State();
    if (state.read) return state.recipes;
    // Set before loading, so a missing or bad table is tried and logged once, not at every sound;
    // the process reset allows another try.
    state.read = true;
    const FileText file = Resources::Instance().LoadText(kRecipePath);
    std::string error;
    if (!file.ok)
        Log::Warn("No sound effects: " + file.message);
    else if (!SoundSynth::Read(file.text, kRecipePath, state.recipes, error))
        Log::Warn("No sound effects: " + error);
    return state.recipes;
}

}  // namespace

// The returned reference lasts until SetOutput or a process reset clears the cache. Unknown names
// share one static empty vector.
const std::vector<std::int16_t>& Sound::Samples(std::string_view name) {
    static const std::vector<std::int16_t> kSilence;
    SoundState& state = State();
    if (const auto it = state.rendered.find(name); it != state.rendered.end()) return it->second;
    const SoundSynth::Recipes& recipes = Recipes();
    const auto recipe = recipes.effects.find(name);
    if (recipe == recipes.effects.end()) {
        if (state.read && state.reported.emplace(name).second) Log::Warn("No sound effect \"" + std::string(name) + "\"");
        return kSilence;
    }
    const int rate = state.output != nullptr ? state.output->SampleRate() : recipes.sampleRate;
    return state.rendered.emplace(std::string(name), SoundSynth::Render(recipe->second, rate)).first->second;
}

void Sound::Play(std::string_view name) {
    SoundState& state = State();
    // Checked first, so a muted or silent run does not load or render anything for Play.
    if (state.output == nullptr || IsMuted()) return;
    const std::vector<std::int16_t>& samples = Samples(name);
    if (!samples.empty()) state.output->Play(name, samples);
}

bool Sound::IsMuted() { return Preferences::Shared().GetInt(kMutePreference, 0) != 0; }

void Sound::SetMuted(bool muted) { Preferences::Shared().SetInt(kMutePreference, muted ? 1 : 0); }

// The output is not owned and must outlive its use here; pass nullptr before destroying it. Cached
// samples go because they were rendered at the previous rate, while the recipes stay.
void Sound::SetOutput(SoundOutput* output) {
    SoundState& state = State();
    state.output = output;
    state.rendered.clear();
}

bool Sound::HasOutput() { return State().output != nullptr; }

}  // namespace korvanta
