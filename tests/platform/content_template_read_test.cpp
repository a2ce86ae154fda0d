/*
 * Checks how ObjectTemplate::Read turns JSON text into a template or an error. Each test goes
 * through ReadText, which fixes the file name and the registry, then looks at read.value for
 * success or read.error for refusal. Two tests walk the flat node list and the root indices of
 * good input; the last runs a table of bad inputs against the error wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

ObjectTemplate::ReadResult ReadText(const std::string& text) {
    // Nothing is registered here, so a component type named in the text is unknown, which the
    // Mystery case below depends on.
    static const ComponentRegistry empty;
    return ObjectTemplate::Read(text, "UI/UISample.json", empty, nullptr);
}

TEST(TemplateReadTest, ReadsTheObjectTreeInDepthFirstOrder) {
    const auto read = ReadText(R"({
        "name": "Panel", "tag": "Menu", "layer": 5, "active": false,
        "transform": {"position": [1, 2], "z": -1, "rotation": 90, "scale": 2},
        "children": [
            {"name": "A", "children": [{"name": "A1"}]},
            {"name": "B", "transform": {"position": {"x": 3, "y": 4}, "scale": [1, -1]}}
        ]})");
    ASSERT_TRUE(read.value) << read.error;
    const auto& nodes = read.value->Nodes();
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(read.value->Name(), "Panel");
    EXPECT_EQ(nodes[0].name, "Panel");
    EXPECT_EQ(nodes[0].tag, "Menu");
    EXPECT_EQ(nodes[0].layer, 5);
    EXPECT_FALSE(nodes[0].active);
    EXPECT_EQ(nodes[0].position, Vec2(1, 2));
    EXPECT_FLOAT_EQ(nodes[0].z, -1.0f);
    EXPECT_FLOAT_EQ(nodes[0].rotation, 90.0f);
    // A single number for scale fills both axes, so 2 becomes (2, 2); B's array below sets them
    // apart.
    EXPECT_EQ(nodes[0].scale, Vec2(2, 2));
    EXPECT_EQ(nodes[1].name, "A");
    EXPECT_EQ(nodes[2].name, "A1");
    // parent is an index into the same list. Depth-first order puts A1 (2) straight after A (1),
    // so B lands at 3 and points back to Panel at 0.
    EXPECT_EQ(nodes[2].parent, 1);
    EXPECT_EQ(nodes[3].name, "B");
    EXPECT_EQ(nodes[3].parent, 0);
    EXPECT_EQ(nodes[3].position, Vec2(3, 4));
    EXPECT_EQ(nodes[3].scale, Vec2(1, -1));
    EXPECT_EQ(nodes[3].tag, "Untagged");
    EXPECT_TRUE(nodes[3].active);
    EXPECT_FALSE(read.value->IsScene());
    EXPECT_EQ(read.value->Roots(), std::vector<int>{0});
}

TEST(TemplateReadTest, ASceneHoldsSeveralRoots) {
    const auto read = ReadText(R"({"scene": "Loading", "objects": [{"name": "Camera"}, {"name": "Canvas", "children": [{"name": "Bar"}]}]})");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_TRUE(read.value->IsScene());
    EXPECT_EQ(read.value->Name(), "Loading");
    // Roots holds node indices: Camera is 0 and Canvas 1, while Bar is left out because it has a
    // parent.
    EXPECT_EQ(read.value->Roots(), (std::vector<int>{0, 1}));
    const auto empty = ReadText(R"({"scene": "Empty", "objects": []})");
    ASSERT_TRUE(empty.value) << empty.error;
    EXPECT_TRUE(empty.value->Roots().empty());
}

TEST(TemplateReadTest, RefusesBrokenFilesWithOneLineNamingFileAndPlace) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The second member is a fragment the error must contain. Layer 5 was accepted above, while 32
    // and the fractional 1.5 are refused. A bad value deep in the tree is reported by object path,
    // as in Panel/A/B.
    const std::vector<Case> cases = {
        {R"({"name": "Panel",)", "does not parse"},
        {R"({"name": "Panel", "layer": 1e999})", "does not parse: number overflow"},
        {R"([1, 2])", "top level"},
        {R"({"name": 3})", "name"},
        {R"({"name": "Panel", "colour": "red"})", "\"colour\""},
        {R"({"name": "Panel", "layer": 32})", "layer"},
        {R"({"name": "Panel", "layer": 1.5})", "layer"},
        {R"({"name": "Panel", "active": "yes"})", "active"},
        {R"({"name": "Panel", "transform": {"position": [1]}})", "transform.position"},
        {R"({"name": "Panel", "transform": {"position": ["a", 1]}})", "transform.position"},
        {R"({"name": "Panel", "transform": {"angle": 3}})", "\"angle\""},
        {R"({"name": "Panel", "children": [{"name": "A", "children": [{"name": "B", "tag": 1}]}]})", "Panel/A/B"},
        {R"({"name": "Panel", "children": {"name": "A"}})", "children"},
        {R"({"name": "Panel", "components": [{"type": "Mystery"}]})", "unknown component \"Mystery\""},
        {R"({"name": "Panel", "components": [{"enabled": true}]})", "type"},
        {R"({"name": "P", "children": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})", "\"x\""},
        {R"({"scene": "S", "objects": {}})", "objects"},
        {R"({"scene": 1, "objects": []})", "scene"},
    };
    for (const Case& c : cases) {
        const auto read = ReadText(c.text);
        EXPECT_FALSE(read.value) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(read.error.rfind("UI/UISample.json: ", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    }
}

}  // namespace
}  // namespace korvanta
