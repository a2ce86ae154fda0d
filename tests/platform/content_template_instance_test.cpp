/*
 * Follows a template from JSON text to live objects. Tests write a file under a temporary root,
 * Resources::LoadTemplate checks it against the types in ComponentRegistry, and
 * GameObject::Instantiate builds objects from it. References inside the template are bound anew
 * for each instance, while references to other templates stay shared pointers to the same asset.
 * Mistakes visible in the file refuse the load; a referenced object that lacks the component is
 * noticed when the instance is built. The registry is shared, so SetUp registers the types again
 * for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

#include <unistd.h>

#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/template_loader.h"

namespace korvanta {
namespace {

namespace fs = std::filesystem;

// LIGHT is 0 and DARK is 1, which matters because a file may give the number in place of the name.
enum class Shade { LIGHT, DARK };

class Marker : public Component {};

// Has a member for each kind of field a template can fill, so one component covers the whole
// conversion from JSON to C++.
class Sample : public Behaviour {
public:
    int m_Count = 0;
    float m_Speed = 0.0f;
    bool m_On = false;
    std::string m_Label;
    Vec2 m_Offset{};
    Color m_Tint{};
    Shade m_Shade = Shade::LIGHT;
    std::vector<int> m_Ids;
    Ref<GameObject> m_Target;
    Ref<Marker> m_Marker;
    std::vector<Ref<GameObject>> m_Items;
    Ref<GameObject> m_Current;
    // Points at the shared template; the component does not own it.
    const ObjectTemplate* m_Prefab = nullptr;
    // Receives a piece of JSON as text instead of being converted to fields.
    std::string m_Clips;
    // Filled by the custom m_Sprite field, which adds a folder to the text from the file.
    std::string m_SpritePath;
    int clicks = 0;
    bool targetSeenWhenCreated = false;

    // Remembers whether the reference was already bound at this moment. OnCreated may use its
    // references, so they have to be set before it is called.
    void OnCreated() override { targetSeenWhenCreated = static_cast<bool>(m_Target); }
    void OnClick() { ++clicks; }
};

// Ties the names used in the files to members and methods. The names are matched as text, so a
// member missing from this list is an unknown field to the loader.
void RegisterSampleComponents(ComponentRegistry& registry) {
    registry.Register<Marker>("Marker");
    registry.Register<Sample>("Sample")
        .Field("m_Count", &Sample::m_Count)
        .Field("m_Speed", &Sample::m_Speed)
        .Field("m_On", &Sample::m_On)
        .Field("m_Label", &Sample::m_Label)
        .Field("m_Offset", &Sample::m_Offset)
        .Field("m_Tint", &Sample::m_Tint)
        .Enum("m_Shade", &Sample::m_Shade, {{"LIGHT", Shade::LIGHT}, {"DARK", Shade::DARK}})
        .Field("m_Ids", &Sample::m_Ids)
        .Field("m_Target", &Sample::m_Target)
        .Field("m_Marker", &Sample::m_Marker)
        .Field("m_Items", &Sample::m_Items)
        .Field("m_Current", &Sample::m_Current)
        .Field("m_Prefab", &Sample::m_Prefab)
        .Json("m_Clips", &Sample::m_Clips)
        .Custom("m_Sprite", FieldKind::STRING,
                [](Sample& s, const FieldValue& v) {
                    // A custom field turns the value into whatever it needs and answers whether it
                    // accepts it. Returning false refuses the value, though the path has been
                    // stored by then.
                    s.m_SpritePath = "sprites/" + v.text;
                    return v.text != "missing.svg";
                })
        .Method("OnClick", &Sample::OnClick);
}

class TemplateInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetForTests();
        Log::SetQuiet(true);
        Resources::ResetForTests();
        // Done for every test because one of them registers "Sample" again with another class,
        // which would otherwise stay in the registry.
        RegisterSampleComponents(ComponentRegistry::Instance());
        root = fs::temp_directory_path() / ("korvanta_templates_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Resources::Instance().SetRoot(root.string());
        // The shared template that the prefab fields below refer to.
        Write("Enemy/Enemy_1", R"({"name": "Enemy_1"})");
    }
    void TearDown() override {
        Resources::ResetForTests();
        Log::ResetForTests();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        const fs::path file = root / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A panel whose Sample refers to its own children and to a shared enemy template.
    const ObjectTemplate* Panel() {
        // Shows both ways to name an object: by path below the template's root, as in
        // "Levels/Level_0", and by id, as in "#l1". A null in a list keeps its place as an empty
        // reference. m_Marker names an object, and the component is looked up on it.
        Write("UI/UIPanel", R"({
            "name": "Panel",
            "components": [{"type": "Sample", "m_Target": {"ref": "Levels/Level_0"},
                            "m_Items": [{"ref": "#l0"}, {"ref": "#l1"}, null],
                            "m_Current": {"ref": "#l1"}, "m_Marker": {"ref": "Levels"},
                            "m_Prefab": {"asset": "Enemy/Enemy_1"}}],
            "children": [{"name": "Levels", "components": [{"type": "Marker"}],
                          "children": [{"name": "Level_0", "id": "l0"}, {"name": "Level_1", "id": "l1"}]}]
        })");
        // Null if the file is refused, so callers check the result before using it.
        return Resources::Instance().LoadTemplate("UI/UIPanel");
    }
    fs::path root;
};

TEST_F(TemplateInstanceTest, FieldsOfEveryKindAreStored) {
    Write("UI/UIAll", R"({"name": "All", "components": [{"type": "Sample",
        "m_Count": -7, "m_Speed": 2.5, "m_On": true, "m_Label": "Gold", "m_Offset": [1, -2],
        "m_Tint": "#FF000080", "m_Shade": "DARK", "m_Ids": [3, 1, 2],
        "m_Clips": {"Show": [1, 2]}, "m_Sprite": "circle.svg"}]})");
    const ObjectTemplate* tmpl = Resources::Instance().LoadTemplate("UI/UIAll");
    ASSERT_NE(tmpl, nullptr) << Resources::Instance().LastError();
    GameObject* object = GameObject::Instantiate(tmpl);
    ASSERT_NE(object, nullptr);
    const Sample* s = object->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_Count, -7);
    EXPECT_FLOAT_EQ(s->m_Speed, 2.5f);
    EXPECT_TRUE(s->m_On);
    EXPECT_EQ(s->m_Label, "Gold");
    EXPECT_EQ(s->m_Offset, Vec2(1, -2));
    EXPECT_FLOAT_EQ(s->m_Tint.r, 1.0f);
    EXPECT_FLOAT_EQ(s->m_Tint.g, 0.0f);
    // The last two hex digits are the opacity: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s->m_Tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(s->m_Shade, Shade::DARK);
    EXPECT_EQ(s->m_Ids, (std::vector<int>{3, 1, 2}));
    // The JSON is written out again without spaces, so it is the same data but not the exact text
    // of the file.
    EXPECT_EQ(s->m_Clips, R"({"Show":[1,2]})");
    EXPECT_EQ(s->m_SpritePath, "sprites/circle.svg");

    // An enum also takes its number, here 1 for DARK, and a colour of three numbers gets an
    // opacity of 1.
    Write("UI/UIEnumByNumber", R"({"components": [{"type": "Sample", "m_Shade": 1, "m_Tint": [0, 0.5, 1]}]})");
    const Sample* byNumber = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/UIEnumByNumber"))->GetComponent<Sample>();
    EXPECT_EQ(byNumber->m_Shade, Shade::DARK);
    EXPECT_EQ(byNumber->m_Tint, (Color{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(TemplateInstanceTest, ReferencesInsideTheTemplatePointAtEachNewInstance) {
    const ObjectTemplate* tmpl = Panel();
    ASSERT_NE(tmpl, nullptr) << Resources::Instance().LastError();
    GameObject* a = GameObject::Instantiate(tmpl);
    GameObject* b = GameObject::Instantiate(tmpl);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two instances of one template are compared with their own children, as a reference left
    // pointing into the other panel would look fine on its own.
    for (GameObject* panel : {a, b}) {
        const Sample* s = panel->GetComponent<Sample>();
        GameObject* levels = panel->FindChild("Levels");
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(s->m_Target.Get(), levels->FindChild("Level_0"));
        ASSERT_EQ(s->m_Items.size(), 3u);
        EXPECT_EQ(s->m_Items[0].Get(), levels->FindChild("Level_0"));
        EXPECT_EQ(s->m_Items[1].Get(), levels->FindChild("Level_1"));
        EXPECT_EQ(s->m_Items[2].Get(), nullptr);
        // The current level is element 1 of the list, not a copy of it.
        EXPECT_EQ(s->m_Current, s->m_Items[1]);
        // The file names the object Levels, and the typed reference ends up at the Marker on it.
        EXPECT_EQ(s->m_Marker.Get(), levels->GetComponent<Marker>());
        EXPECT_TRUE(s->targetSeenWhenCreated);
    }
    // Different targets prove that the references were bound per instance and not once for the
    // template.
    EXPECT_NE(a->GetComponent<Sample>()->m_Target.Get(), b->GetComponent<Sample>()->m_Target.Get());
}

TEST_F(TemplateInstanceTest, OtherTemplatesStayShared) {
    const ObjectTemplate* tmpl = Panel();
    ASSERT_NE(tmpl, nullptr) << Resources::Instance().LastError();
    const ObjectTemplate* enemy = Resources::Instance().LoadTemplate("Enemy/Enemy_1");
    const Sample* a = GameObject::Instantiate(tmpl)->GetComponent<Sample>();
    const Sample* b = GameObject::Instantiate(tmpl)->GetComponent<Sample>();
    // Both instances hold the same pointer that LoadTemplate returns, so no copy of the enemy
    // template was made.
    EXPECT_EQ(a->m_Prefab, enemy);
    EXPECT_EQ(b->m_Prefab, enemy);
    EXPECT_EQ(Resources::Instance().LoadTemplate("UI/UIPanel"), tmpl);
}

TEST_F(TemplateInstanceTest, BadFieldsRefuseTheFileNamingFileAndField) {
    struct Case {
        const char* component;
        // Text that must appear in the error: the component and field, a list index where there is
        // one, and for some cases the reason.
        const char* mentions;
    };
    // Values are not converted to fit: "3" is no integer, 1 is no bool, and 5000000000 is refused
    // because an int ends at 2147483647. A wrong list element is named by its index, as in
    // m_Ids[1]. References need their {"ref": ...} or {"asset": ...} form, and an unknown field or
    // component is an error rather than being skipped.
    const std::vector<Case> cases = {
        {R"({"type": "Sample", "m_Count": "3"})", "Sample.m_Count: expected an integer"},
        {R"({"type": "Sample", "m_Count": 2.5})", "Sample.m_Count"},
        {R"({"type": "Sample", "m_Count": 5000000000})", "Sample.m_Count"},
        {R"({"type": "Sample", "m_Speed": "fast"})", "Sample.m_Speed: expected a number"},
        {R"({"type": "Sample", "m_On": 1})", "Sample.m_On"},
        {R"({"type": "Sample", "m_Label": 3})", "Sample.m_Label"},
        {R"({"type": "Sample", "m_Offset": [1, 2, 3]})", "Sample.m_Offset"},
        {R"({"type": "Sample", "m_Tint": "red"})", "Sample.m_Tint"},
        {R"({"type": "Sample", "m_Tint": "#GG0000"})", "Sample.m_Tint"},
        {R"({"type": "Sample", "m_Shade": "PURPLE"})", "Sample.m_Shade: expected one of LIGHT, DARK"},
        {R"({"type": "Sample", "m_Shade": 7})", "Sample.m_Shade"},
        {R"({"type": "Sample", "m_Ids": 3})", "Sample.m_Ids"},
        {R"({"type": "Sample", "m_Ids": [1, "2"]})", "Sample.m_Ids[1]"},
        {R"({"type": "Sample", "m_Target": "Child"})", "Sample.m_Target"},
        {R"({"type": "Sample", "m_Target": {"ref": "Nobody"}})", "Sample.m_Target: no object \"Nobody\""},
        {R"({"type": "Sample", "m_Items": [{"ref": "#none"}]})", "Sample.m_Items[0]"},
        {R"({"type": "Sample", "m_Prefab": {"asset": "Enemy/Enemy_404"}})", "Sample.m_Prefab"},
        {R"({"type": "Sample", "m_Prefab": "Enemy/Enemy_1"})", "Sample.m_Prefab"},
        {R"({"type": "Sample", "m_Colour": [1, 1, 1]})", "Sample.m_Colour: unknown field"},
        {R"({"type": "Sample", "enabled": "no"})", "Sample.enabled"},
        {R"({"type": "Sampel"})", "unknown component \"Sampel\""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own path because Resources remembers what it has loaded, and a reused
        // name could return an earlier result.
        const std::string path = "UI/UIBad_" + std::to_string(n++);
        // The component sits on a child, so the error has to give the path of the object,
        // Bad/Child, and not just the file.
        Write(path, std::string(R"({"name": "Bad", "children": [{"name": "Child", "components": [)") + c.component + "]}]}");
        EXPECT_EQ(Resources::Instance().LoadTemplate(path), nullptr) << c.component;
        const std::string& error = Resources::Instance().LastError();
        EXPECT_NE(error.find(path + ".json: Bad/Child: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // One line for each error keeps it usable as a single log entry.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(TemplateInstanceTest, ATemplateThatRefersToItselfIsRefused) {
    // Loading this file asks for the same file again before it is finished. It has to be refused,
    // or the loading would go on without end.
    Write("Enemy/Loop", R"({"name": "Loop", "components": [{"type": "Sample", "m_Prefab": {"asset": "Enemy/Loop"}}]})");
    EXPECT_EQ(Resources::Instance().LoadTemplate("Enemy/Loop"), nullptr);
    EXPECT_NE(Resources::Instance().LastError().find("m_Prefab"), std::string::npos) << Resources::Instance().LastError();
}

TEST_F(TemplateInstanceTest, AReferenceToAnObjectWithoutTheComponentIsLoggedAndLeftEmpty) {
    // C exists, so the file itself is valid; what it lacks is a Marker. The load succeeds, and the
    // problem shows when the instance is built, leaving the reference empty and the object usable.
    Write("UI/UINoMarker", R"({"name": "P", "components": [{"type": "Sample", "m_Marker": {"ref": "C"}}],
                              "children": [{"name": "C"}]})");
    GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/UINoMarker"));
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->GetComponent<Sample>()->m_Marker);
    bool logged = false;
    // The log line names the component and field, which is how the author of the file can find the
    // mistake.
    for (const std::string& line : Log::RecentLines()) logged = logged || line.find("Sample.m_Marker") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TemplateInstanceTest, MethodsAreCalledByName) {
    Write("UI/UIButtonish", R"({"components": [{"type": "Sample"}, {"type": "Marker"}]})");
    GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/UIButtonish"));
    Sample* s = object->GetComponent<Sample>();
    // Call reaches the methods registered for the component's own type, so it returns false for a
    // name that is not registered and for OnClick on a Marker.
    EXPECT_TRUE(ComponentRegistry::Instance().Call(*s, "OnClick"));
    EXPECT_FALSE(ComponentRegistry::Instance().Call(*s, "OnClose"));
    EXPECT_FALSE(ComponentRegistry::Instance().Call(*object->GetComponent<Marker>(), "OnClick"));
    // SendMessage goes to the object and finds the component that has the method.
    EXPECT_TRUE(object->SendMessage("OnClick"));
    EXPECT_FALSE(object->SendMessage("Nothing"));
    // One click came from Call and one from SendMessage; the calls that returned false added
    // nothing.
    EXPECT_EQ(s->clicks, 2);
}

// Shares a field name with Sample but is an unrelated type, so a lookup by type tells which of the
// two was built.
class OtherSample : public Behaviour {
public:
    int m_Count = 0;
};

TEST_F(TemplateInstanceTest, RegisteringANameAgainChangesNewTemplatesOnly) {
    Write("UI/UIBefore", R"({"components": [{"type": "Sample", "m_Count": 4}]})");
    // Loaded while "Sample" still means the first class, and used again after the name has changed
    // hands.
    const ObjectTemplate* before = Resources::Instance().LoadTemplate("UI/UIBefore");
    ASSERT_NE(before, nullptr);
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<OtherSample>("Sample").Field("m_Count", &OtherSample::m_Count);
    EXPECT_EQ(registry.Find("Sample")->Type(), std::type_index(typeid(OtherSample)));
    // The old class has lost its only name, so the registry no longer has a description for its
    // components.
    EXPECT_EQ(registry.TypeOf(Sample()), nullptr);

    // The loaded template keeps the type it was checked against, so it still builds the first
    // class with its count of 4.
    EXPECT_EQ(GameObject::Instantiate(before)->GetComponent<Sample>()->m_Count, 4);
    Write("UI/UIAfter", R"({"components": [{"type": "Sample", "m_Count": 5}]})");
    GameObject* after = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/UIAfter"));
    // A file loaded after the change builds the new class from the same type name.
    EXPECT_EQ(after->GetComponent<Sample>(), nullptr);
    EXPECT_EQ(after->GetComponent<OtherSample>()->m_Count, 5);
}

TEST_F(TemplateInstanceTest, ObjectHeadersAndDisabledBehavioursComeFromTheFile) {
    // A single number for scale applies to both axes, so 2 becomes (2, 2). The "enabled" key
    // belongs to every behaviour and is not a field of Sample.
    Write("UI/UIHeader", R"({"name": "Root", "tag": "Menu", "layer": 5,
        "transform": {"position": [1, 2], "rotation": 90, "scale": 2},
        "components": [{"type": "Sample", "enabled": false}],
        "children": [{"name": "Hidden", "active": false}, {"name": "Shown"}]})");
    GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/UIHeader"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "Root");
    EXPECT_EQ(object->tag(), "Menu");
    EXPECT_EQ(object->layer(), 5);
    EXPECT_EQ(object->transform().LocalPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(object->transform().LocalRotation(), 90.0f);
    EXPECT_EQ(object->transform().LocalScale(), Vec2(2, 2));
    EXPECT_FALSE(object->GetComponent<Sample>()->enabled());
    // The inactive child is built like any other and keeps its place in the order; being inactive
    // is just a state.
    ASSERT_EQ(object->transform().ChildCount(), 2);
    EXPECT_EQ(object->transform().GetChild(0)->gameObject().name(), "Hidden");
    EXPECT_FALSE(object->transform().GetChild(0)->gameObject().IsActiveSelf());
    // Active in the hierarchy also needs an active parent, so this covers the root, for which the
    // file gives no "active" key.
    EXPECT_TRUE(object->transform().GetChild(1)->gameObject().IsActiveInHierarchy());
}

}  // namespace
}  // namespace korvanta
