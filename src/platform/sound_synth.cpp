/*
 * Turns a JSON table into checked recipes, and a recipe into 16-bit samples. Read validates every
 * field before handing anything over, so rendering can rely on the ranges. Render sizes a buffer
 * from the latest note end, sums each note's wave times its envelope into it, then scales the sum
 * and rounds it to integers. No state carries over between calls, so the same recipe and rate give
 * the same samples.
 */
#include "platform/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "platform/json_depth.h"

namespace korvanta {

namespace {

// Peaks stay below this share of full scale, so summed notes never clip.
constexpr double kHeadroom = 0.9;
// Starting from zero over this short ramp avoids the click of a sudden jump in level.
constexpr double kAttackSeconds = 0.004;

bool ReadWave(const std::string& name, SoundNote::Wave& wave) {
    static const std::map<std::string, SoundNote::Wave, std::less<>> kWaves = {
        {"sine", SoundNote::Wave::SINE},   {"square", SoundNote::Wave::SQUARE}, {"triangle", SoundNote::Wave::TRIANGLE},
        {"saw", SoundNote::Wave::SAW},     {"noise", SoundNote::Wave::NOISE}};
    const auto it = kWaves.find(name);
    if (it == kWaves.end()) return false;
    wave = it->second;
    return true;
}

// Both limits are allowed. value is written before the range check, so it may be used only when
// the result is true.
bool ReadNumber(const nlohmann::json& note, const char* key, double low, double high, double& value) {
    const auto it = note.find(key);
    if (it == note.end() || !it->is_number()) return false;
    value = it->get<double>();
    return std::isfinite(value) && value >= low && value <= high;
}

// Stops at the first bad field and leaves its name in field for the error message; the note may
// then be partly filled.
bool ReadNote(const nlohmann::json& json, SoundNote& note, std::string& field) {
    if (!json.is_object()) return (field = "note", false);
    const auto wave = json.find("wave");
    if (wave == json.end() || !wave->is_string() || !ReadWave(wave->get<std::string>(), note.wave))
        return (field = "wave", false);
    if (!ReadNumber(json, "at", 0.0, 10.0, note.at)) return (field = "at", false);
    // The lower limit keeps AddNote from dividing by a zero length.
    if (!ReadNumber(json, "seconds", 0.001, 10.0, note.seconds)) return (field = "seconds", false);
    if (!ReadNumber(json, "from", 0.0, 20000.0, note.from)) return (field = "from", false);
    if (!ReadNumber(json, "to", 0.0, 20000.0, note.to)) return (field = "to", false);
    if (!ReadNumber(json, "volume", 0.0, 1.0, note.volume)) return (field = "volume", false);
    return true;
}

// phase is the position within one cycle, from 0 up to but not including 1. The triangle goes from
// -1 at 0 through 0 at 0.25 to 1 at 0.5, and back down.
double Shape(SoundNote::Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case SoundNote::Wave::SINE: return std::sin(2.0 * std::numbers::pi * phase);
        case SoundNote::Wave::SQUARE: return phase < 0.5 ? 1.0 : -1.0;
        case SoundNote::Wave::TRIANGLE: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case SoundNote::Wave::SAW: return 2.0 * phase - 1.0;
        case SoundNote::Wave::NOISE:
            // Unsigned arithmetic wraps around by definition, which this generator relies on. The
            // upper 24 bits divided by 2^23 give 0 to just under 2, so the result lies from -1 to
            // just under 1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    return 0.0;
}

// Rises over the attack, then falls to silence by the end of the note.
double Envelope(double t, double seconds) {
    if (t < kAttackSeconds) return t / kAttackSeconds;
    // Squaring the linear fall makes it drop quickly at first and fade gently. For a note of 0.104
    // seconds at t = 0.054, rest is 0.5 and the level 0.25.
    const double rest = 1.0 - (t - kAttackSeconds) / std::max(seconds - kAttackSeconds, 1e-6);
    return std::clamp(rest, 0.0, 1.0) * std::clamp(rest, 0.0, 1.0);
}

void AddNote(const SoundNote& note, int sampleRate, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(note.at * sampleRate);
    const auto count = static_cast<std::size_t>(note.seconds * sampleRate);
    // Every note starts from the same seed, so noise sounds alike at each render.
    std::uint32_t noise = 0x2545F491u;
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double pitch = note.from + (note.to - note.from) * (t / note.seconds);
        mix[first + i] += note.volume * Envelope(t, note.seconds) * Shape(note.wave, phase, noise);
        // The phase is accumulated, not computed from t, so the wave stays continuous while the
        // pitch glides. At 441 Hz and 44100 samples per second each step is 0.01, or 100 samples a
        // cycle.
        phase = std::fmod(phase + pitch / sampleRate, 1.0);
    }
}

}  // namespace

bool SoundSynth::Read(std::string_view text, std::string_view where, Recipes& recipes, std::string& error) {
    const auto fail = [&](const std::string& what) {
        error = std::string(where) + ": " + what;
        return false;
    };
    if (!JsonDepth::IsWithinLimit(text)) return fail(JsonDepth::TooDeepMessage());
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line tests.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    const auto rate = json.find("sampleRate");
    // A value written as 44100.0 is refused too, since the parser holds it as a floating-point
    // number.
    if (rate == json.end() || !rate->is_number_integer() || *rate < 8000 || *rate > 96000)
        return fail("sampleRate must be a whole number from 8000 to 96000");
    const auto effects = json.find("effects");
    if (effects == json.end() || !effects->is_object()) return fail("effects must be an object");
    // Filled on the side and moved into recipes only at the end, so a failed read leaves the
    // caller's recipes as they were.
    Recipes read;
    read.sampleRate = rate->get<int>();
    for (const auto& [name, notes] : effects->items()) {
        if (!notes.is_array() || notes.empty()) return fail("effect \"" + name + "\" needs a list of notes");
        SoundRecipe recipe;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            SoundNote note;
            std::string field;
            // Notes are counted from 1 in messages, for example: effect "hit" note 2: bad volume.
            if (!ReadNote(notes[i], note, field))
                return fail("effect \"" + name + "\" note " + std::to_string(i + 1) + ": bad " + field);
            recipe.push_back(note);
        }
        read.effects.emplace(name, std::move(recipe));
    }
    recipes = std::move(read);
    return true;
}

double SoundSynth::Seconds(const SoundRecipe& recipe) {
    double end = 0.0;
    for (const SoundNote& note : recipe) end = std::max(end, note.at + note.seconds);
    return end;
}

std::vector<std::int16_t> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    std::vector<double> mix(static_cast<std::size_t>(std::lround(Seconds(recipe) * sampleRate)), 0.0);
    for (const SoundNote& note : recipe) AddNote(note, sampleRate, mix);
    double peak = 0.0;
    for (const double sample : mix) peak = std::max(peak, std::abs(sample));
    // Only lowers the level: a peak of 1.8 gives a gain of 0.5, while a peak of 0.5 keeps a gain
    // of 1, so quiet effects stay quiet.
    const double gain = peak > kHeadroom ? kHeadroom / peak : 1.0;
    std::vector<std::int16_t> samples(mix.size());
    // The scaled peak is at most 0.9, so the largest value is about 29490 and fits in 16 bits.
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [gain](double sample) { return static_cast<std::int16_t>(std::lround(sample * gain * 32767.0)); });
    return samples;
}

}  // namespace korvanta
