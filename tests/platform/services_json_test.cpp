/*
 * Pins down the JSON reader and writer through their public calls. The reading tests turn text
 * into a JsonText tree with Parsed and look values up by key or index, where a failed lookup gives
 * an empty node instead of an error. The writing tests build values with chained Set and Push
 * calls and compare the exact text, so member order and escaping are part of the contract. The
 * last test joins both sides by reading back what was written.
 */
#include <gtest/gtest.h>

#include "platform/json_text.h"
#include "platform/json_writer.h"

namespace korvanta {
namespace {

// A failed parse is recorded with EXPECT, which lets the function go on and return the root, so
// the caller's own checks still run and may fail as well.
JsonText Parsed(const std::string& text) {
    const JsonParse parsed = JsonText::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.message;
    return parsed.root;
}

TEST(JsonTextTest, NumbersStringsAndBooleansAllReadAsText) {
    const JsonText record =
        Parsed(R"({"ID": 3, "Speed": "1.5", "Power": 2.25, "Big": 12345678901, "Neg": -4, "On": true, "Off": null})");
    const std::pair<const char*, const char*> cases[] = {
        {"ID", "3"}, {"Speed", "1.5"}, {"Power", "2.25"}, {"Big", "12345678901"},
        {"Neg", "-4"}, {"On", "true"}, {"Off", ""},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(record[key].Value(), text) << key;
    }
}

TEST(JsonTextTest, AbsentMembersAndElementsAreEmptyAtAnyDepth) {
    const JsonText root = Parsed(R"([{"Name": "gun", "Weapons": "1,2"}])");
    const JsonText missing = root.At(0)["Color"];
    EXPECT_FALSE(missing.IsPresent());
    EXPECT_EQ(missing.Value(), "");
    EXPECT_EQ(missing.Json(), "");
    EXPECT_EQ(missing.Count(), 0u);
    // Index 5 is past the single element, so each later step works on an empty node. Callers can
    // chain lookups without checking presence in between.
    EXPECT_EQ(root.At(5)["Name"]["deeper"].At(2).Value(), "");
    EXPECT_EQ(root["Name"].Value(), "") << "an array has no members";
    EXPECT_EQ(root.At(0).At(0).Value(), "") << "an object has no elements";
    EXPECT_FALSE(root.At(0).HasKey("Color"));
    EXPECT_TRUE(root.At(0).HasKey("Weapons"));
}

TEST(JsonTextTest, ArraysObjectsAndKeysKeepTheirOrder) {
    const JsonText root = Parsed(R"({"z": [10, 20, 30], "a": {"y": 1, "b": 2}})");
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(root["a"].Keys(), (std::vector<std::string>{"y", "b"}));
    ASSERT_EQ(root["z"].Count(), 3u);
    EXPECT_EQ(root["z"].At(2).Value(), "30");
    EXPECT_EQ(root["a"].Value(), "") << "objects have no value text";
    EXPECT_EQ(root["a"].Json(), R"({"y":1,"b":2})");
}

TEST(JsonTextTest, NodesOutliveTheirParse) {
    JsonText kept;
    {
        // The JsonParse and the root node are gone once this statement ends, so the element must
        // itself keep alive whatever it reads from.
        kept = Parsed(R"({"list": [{"name": "Level_1"}]})")["list"].At(0);
    }
    EXPECT_EQ(kept["name"].Value(), "Level_1");
}

TEST(JsonTextTest, TextThatDoesNotParseNamesItsLine) {
    const JsonParse parsed = JsonText::Parse("[\n{\"ID\": 1},\n{\"ID\": }\n]");
    EXPECT_FALSE(parsed.ok);
    EXPECT_NE(parsed.message.find("line 3"), std::string::npos) << parsed.message;
    EXPECT_FALSE(parsed.root.IsPresent());
    EXPECT_FALSE(JsonText::Parse("").ok);
    EXPECT_FALSE(JsonText::Parse("{} trailing").ok);
}

TEST(JsonWriterTest, WritesCompactlyInTheOrderMembersWereSet) {
    JsonWriter cell = JsonWriter::Object();
    cell.Set("id", 4).Set("gId", 2);
    JsonWriter list = JsonWriter::Array();
    list.Push(cell).Push(7).Push("x");
    JsonWriter profile = JsonWriter::Object();
    profile.Set("reLv", 12).Set("stuckB", false).Set("gold", "1.5K").Set("rate", 0.25).Set("boardData", list)
        .Set("bb", JsonWriter::Object());
    EXPECT_EQ(profile.ToText(), R"({"reLv":12,"stuckB":false,"gold":"1.5K","rate":0.25,)"
                                R"("boardData":[{"id":4,"gId":2},7,"x"],"bb":{}})");
    profile.Set("reLv", 13);
    // Twelve characters cover {"reLv":13," exactly, which shows the new value still in first
    // place.
    EXPECT_EQ(profile.ToText().substr(0, 12), R"({"reLv":13,")") << "setting a key again keeps its place";
}

TEST(JsonWriterTest, EscapesEverythingOutsidePrintableAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain / text", R"("plain / text")"},
        {"quote \" and \\", R"("quote \" and \\")"},
        {"caf\xC3\xA9", R"("caf\u00e9")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"line\nbreak\ttab", R"("line\u000abreak\u0009tab")"},
        {"\x01\x7F", R"("\u0001\u007f")"},
        {"bad \xFF byte", R"("bad \ufffd byte")"},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(JsonWriter::Object().Set("t", text).ToText(), "{\"t\":" + json + "}") << json;
    }
}

TEST(JsonWriterTest, WrittenTextReadsBackToTheSameText) {
    JsonWriter profile = JsonWriter::Object();
    // The shift is done in 64 bits because 2 to the power 40, 1099511627776, does not fit in 32.
    profile.Set("name", "\xE2\x82\xAC uro").Set("big", std::int64_t{1} << 40).Set("neg", -3)
        .Set("list", JsonWriter::Array().Push(1).Push(2));
    const std::string text = profile.ToText();
    const JsonText read = Parsed(text);
    EXPECT_EQ(read["name"].Value(), "\xE2\x82\xAC uro");
    EXPECT_EQ(read["big"].Value(), "1099511627776");
    EXPECT_EQ(read.Json(), text);
}

}  // namespace
}  // namespace korvanta
