#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

// One tone of an effect: a wave shape gliding from one pitch to another, starting `at`
// seconds into the effect, with a short attack and a falling tail so it never clicks.
struct SoundNote {
    enum class Wave { SINE, SQUARE, TRIANGLE, SAW, NOISE };
    Wave wave = Wave::SINE;
    double at = 0.0;
    double seconds = 0.0;
    double from = 0.0;
    double to = 0.0;
    double volume = 0.0;
};

using SoundRecipe = std::vector<SoundNote>;

// The game's own small synthesiser: effect recipes (assets/sounds/effects.json) rendered as
// mono 16-bit PCM. The notes of a recipe are summed and kept below full scale.
class SoundSynth {
public:
    struct Recipes {
        int sampleRate = 22050;
        std::map<std::string, SoundRecipe, std::less<>> effects;
    };

    // False and a one-line message naming `where` and the bad field when the text is not a
    // recipe table.
    static bool Read(std::string_view text, std::string_view where, Recipes& recipes, std::string& error);
    // Samples of the recipe; its length is the end of its last note. Noise is the same on
    // every call.
    static std::vector<std::int16_t> Render(const SoundRecipe& recipe, int sampleRate);
    static double Seconds(const SoundRecipe& recipe);
};

}  // namespace korvanta
