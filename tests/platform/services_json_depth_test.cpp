#include <functional>
#include <string>

#include "platform/animator_controller.h"
#include "platform/component_registry.h"
#include "platform/json_depth.h"
#include "platform/json_text.h"
#include "platform/sound_synth.h"
#include "platform/template_loader.h"
#include "services_fixture.h"

namespace korvanta {
namespace {

// A value nested depth levels deep: [[[ ... 1 ... ]]] or {"a":{"a": ... 1 ... }}.
std::string Nested(int depth, bool objects = false) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// The parts one after the other (g++ 12 warns wrongly about long literal concatenations).
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text.append(part);
    return text;
}

// The same value under a key of an object, as the game's files hold them.
std::string UnderKey(const std::string& value) { return "{\"wave\":" + value + "}"; }

constexpr int kLimit = JsonDepth::kMaxDepth;

TEST(JsonDepthTest, CountsBracketsOutsideStringsOnly) {
    const std::pair<std::string, bool> cases[] = {
        {Nested(kLimit), true},
        {Nested(kLimit + 1), false},
        {Nested(kLimit, true), true},
        {Nested(kLimit + 1, true), false},
        {Nested(70000), false},
        {Join({"\"", std::string(500, '['), "\""}), true},
        {Join({"[\"\\\"", std::string(500, '{'), "\"]"}), true},   // an escaped quote does not end the string
        {Join({"[\"\\\\\"", std::string(500, '['), "]"}), false},  // an escaped backslash does
        {Join({std::string(500, ']'), "[]"}), true},              // closing brackets alone nest nothing
        {"", true},
    };
    for (const auto& [text, within] : cases) {
        EXPECT_EQ(JsonDepth::IsWithinLimit(text), within) << text.substr(0, 80);
    }
}

using JsonDepthReadersTest = ServicesTest;

// Every reader of the game's JSON refuses a text nested past the limit, before it recurses,
// with the reason in its message; the same text one level shallower reads.
TEST_F(JsonDepthReadersTest, EveryReaderRefusesTextNestedTooDeep) {
    struct Reader {
        const char* name;
        std::function<std::string(const std::string& text)> read;  // the refusal, "" when read
    };
    const Reader readers[] = {
        {"JsonText (profile, settings, tables)",
         [](const std::string& text) {
             const JsonParse parsed = JsonText::Parse(UnderKey(text));
             return parsed.ok ? std::string() : parsed.message;
         }},
        {"templates",
         [](const std::string& text) {
             const auto read = ObjectTemplate::Read("{\"name\":\"Deep\",\"deep\":" + text + "}", "UI/Deep.json",
                                                    ComponentRegistry::Instance(),
                                                    [](std::string_view, std::string&) { return nullptr; });
             return read.value ? std::string() : read.error;
         }},
        {"animations",
         [](const std::string& text) {
             std::string error;
             AnimatorController::Parse("{\"clips\":[],\"deep\":" + text + "}", "Deep", error);
             return error;
         }},
        {"sounds",
         [](const std::string& text) {
             SoundSynth::Recipes recipes;
             std::string error;
             SoundSynth::Read("{\"sampleRate\":22050,\"effects\":{},\"deep\":" + text + "}", "sounds", recipes, error);
             return error;
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        EXPECT_NE(reader.read(Nested(70000)).find(JsonDepth::TooDeepMessage()), std::string::npos);
        EXPECT_NE(reader.read(Nested(kLimit, true)).find(JsonDepth::TooDeepMessage()), std::string::npos)
            << "the key it sits under is one more level";
        EXPECT_EQ(reader.read(Nested(kLimit - 1)).find(JsonDepth::TooDeepMessage()), std::string::npos);
    }
}

TEST_F(JsonDepthReadersTest, PreferencesNestedTooDeepAreKeptAsideAndStartEmpty) {
    WriteFile("prefs.json", "{\"SuperFetch\":\"x\",\"deep\":" + Nested(70000) + "}");
    const Preferences preferences(PathOf("prefs.json"));
    EXPECT_FALSE(preferences.HasKey("SuperFetch"));
    EXPECT_TRUE(Files::Exists(PathOf("prefs.json.damaged")));
    ASSERT_FALSE(Log::RecentLines().empty());
    EXPECT_NE(Log::RecentLines().back().find(JsonDepth::TooDeepMessage()), std::string::npos);
}

TEST_F(JsonDepthReadersTest, SettingsNestedTooDeepKeepEveryDefault) {
    WriteFile("settings.json", "{\"SaveCipherKey\":\"other\",\"deep\":" + Nested(70000) + "}");
    const Settings settings(PathOf("settings.json"));
    EXPECT_EQ(settings.GetString("SaveCipherKey"), "morak");
}

}  // namespace
}  // namespace korvanta
