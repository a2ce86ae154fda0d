/*
 * Tests the path from the effect table to the speaker. SoundSynth::Read turns the table's text
 * into recipes, Render turns a recipe into 16-bit samples at a given rate, and Sound::Play passes
 * the result to whichever output is set. The first tests call the synth directly and measure its
 * samples, while the later ones put a recording output in place of a real device. Muting is stored
 * in the preferences, so those tests use the services fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/sound_output.h"
#include "platform/sound_synth.h"
#include "services_fixture.h"

namespace korvanta {
namespace {

// Loads the table through the game's own resources, so an edit to sounds/effects that breaks an
// effect fails here.
SoundSynth::Recipes ShippedRecipes() {
    const FileText file = Resources::Instance().LoadText("sounds/effects");
    EXPECT_TRUE(file.ok) << file.message;
    SoundSynth::Recipes recipes;
    std::string error;
    EXPECT_TRUE(SoundSynth::Read(file.text, "sounds/effects", recipes, error)) << error;
    return recipes;
}

TEST(SoundSynthTest, EveryGameEffectIsAudibleUnclippedAndAsLongAsItsNotes) {
    const SoundSynth::Recipes recipes = ShippedRecipes();
    for (const char* name : {"shot", "laser", "hit", "kill", "coin", "merge", "levelup", "button", "boss", "win", "loss"}) {
        SCOPED_TRACE(name);
        const auto recipe = recipes.effects.find(name);
        ASSERT_NE(recipe, recipes.effects.end());
        const std::vector<std::int16_t> samples = SoundSynth::Render(recipe->second, recipes.sampleRate);
        const double seconds = SoundSynth::Seconds(recipe->second);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 1.5);
        // The length follows from the recipe alone: 0.15 seconds at 8000 samples a second would
        // give 1200.
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(seconds * recipes.sampleRate)));
        int peak = 0;
        for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Integer division makes the floor 1638, about five percent of full scale.
        EXPECT_GT(peak, 32767 / 20) << "too quiet to hear";
        // The comparison is strict: one sample at 32767 already counts as clipped.
        EXPECT_LT(peak, 32767) << "clips";
        // Starts and ends near silence: no click.
        EXPECT_LT(std::abs(samples.front()), 2000);
        EXPECT_LT(std::abs(samples.back()), 2000);
    }
}

TEST(SoundSynthTest, LoudOverlappingNotesAreScaledBelowFullScale) {
    // The third note starts at 0.05 and lasts 0.1 seconds, so the sound ends at 0.15 and has 1200
    // samples at 8000 Hz. Two equal full-volume squares add up to twice full scale before the saw
    // even joins in.
    const SoundRecipe recipe = {{SoundNote::Wave::SQUARE, 0.0, 0.1, 440, 440, 1.0},
                                {SoundNote::Wave::SQUARE, 0.0, 0.1, 440, 440, 1.0},
                                {SoundNote::Wave::SAW, 0.05, 0.1, 220, 110, 1.0}};
    const std::vector<std::int16_t> samples = SoundSynth::Render(recipe, 8000);
    ASSERT_EQ(samples.size(), 1200u);
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The lower bound keeps the scaling from going too far: the mix must stay loud as well as
    // unclipped.
    EXPECT_GT(peak, 25000);
    EXPECT_LT(peak, 32767);
}

TEST(SoundSynthTest, BadTablesAreRefusedNamingTheField) {
    // Each text has one fault, and names is a piece of the message that must point to it.
    const struct {
        const char* text;
        const char* names;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"effects": {}})", "sampleRate"},
        {R"({"sampleRate": 100, "effects": {}})", "sampleRate"},
        {R"({"sampleRate": 22050})", "effects"},
        {R"({"sampleRate": 22050, "effects": {"shot": []}})", "\"shot\" needs"},
        {R"({"sampleRate": 22050, "effects": {"shot": [{"wave": "hum", "at": 0, "seconds": 1, "from": 1, "to": 1, "volume": 1}]}})", "bad wave"},
        {R"({"sampleRate": 22050, "effects": {"shot": [{"wave": "sine", "at": 0, "seconds": 0, "from": 1, "to": 1, "volume": 1}]}})", "bad seconds"},
        {R"({"sampleRate": 22050, "effects": {"shot": [{"wave": "sine", "at": 0, "seconds": 1, "from": 1, "to": 1, "volume": 3}]}})", "note 1: bad volume"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SoundSynth::Recipes recipes;
        // A marker value that no table here contains, so the check at the end can tell whether
        // Read touched the caller's recipes before refusing.
        recipes.sampleRate = 1234;
        std::string error;
        EXPECT_FALSE(SoundSynth::Read(c.text, "sounds/effects", recipes, error));
        EXPECT_NE(error.find("sounds/effects: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_EQ(recipes.sampleRate, 1234) << "a refused table changes nothing";
    }
}

// Stands in for a sound device and notes what it is asked to play. The name and samples arrive as
// views that own nothing, so it copies the name and keeps just the sample count.
class RecordingOutput : public SoundOutput {
public:
    void Play(std::string_view name, std::span<const std::int16_t> samples) override {
        played.push_back(std::string(name));
        lengths.push_back(samples.size());
    }
    int SampleRate() const override { return 11025; }
    std::vector<std::string> played;
    std::vector<std::size_t> lengths;
};

using SoundTest = ServicesTest;

TEST_F(SoundTest, WithoutAnOutputEveryEffectIsSilentAndNothingFails) {
    ASSERT_FALSE(Sound::HasOutput());
    // There is nothing to compare: the test passes if each call returns, even for unknown and
    // empty names.
    for (const char* name : {"shot", "boss", "no such effect", ""}) Sound::Play(name);
}

TEST_F(SoundTest, AnOutputHearsEffectsAtItsRateUnlessMuted) {
    RecordingOutput output;
    Sound::SetOutput(&output);
    Sound::Play("coin");
    Sound::Play("no such effect");
    ASSERT_EQ(output.played, std::vector<std::string>{"coin"});
    // 0.22 seconds at 11025 Hz is 2425.5 samples, so the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(static_cast<double>(output.lengths[0]), 0.22 * 11025, 2.0);

    Sound::SetMuted(true);
    Sound::Play("coin");
    EXPECT_EQ(output.played.size(), 1u);
    EXPECT_TRUE(Sound::IsMuted());
    // Drops the preferences held in memory, so the muted state has to come back from the file.
    Preferences::ResetForTests();
    EXPECT_TRUE(Sound::IsMuted()) << "the choice outlasts the run";
    Sound::SetMuted(false);
    Sound::Play("win");
    EXPECT_EQ(output.played.back(), "win");
}

}  // namespace
}  // namespace korvanta
