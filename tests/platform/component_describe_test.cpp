#include <gtest/gtest.h>

#include <string>

#include "platform/component_registry.h"
#include "platform/game_object.h"

namespace korvanta {
namespace {

// A component whose template-only field is private: its Describe, a static member, still
// reaches it.
class Walker : public Behaviour {
public:
    static void Describe(ComponentTypeBuilder<Walker>& type) {
        type.Field("m_Speed", &Walker::m_Speed).Method("Stop", &Walker::Stop);
    }
    float Speed() const { return m_Speed; }
    void Stop() { m_Speed = 0.0f; }

private:
    float m_Speed = 1.0f;
};

// No Describe of its own: it has the fields of the nearest base class that describes them.
class Runner : public Walker {};

// An interface before the component base, so the component part does not start the object.
class Noisy {
public:
    virtual ~Noisy() = default;
    virtual int Volume() const { return 3; }
};

class Jumper : public Noisy, public Runner {
public:
    static void Describe(ComponentTypeBuilder<Jumper>& type) {
        type.Inherit<Runner>().Field("m_Height", &Jumper::m_Height);
    }
    int m_Height = 0;
};

const FieldInfo& FieldOf(const ComponentType& type, const char* name) {
    const FieldInfo* field = type.FindField(name);
    EXPECT_NE(field, nullptr) << name;
    static const FieldInfo none;
    return field != nullptr ? *field : none;
}

FieldValue Number(double value) {
    FieldValue v;
    v.kind = FieldKind::FLOAT;
    v.number = value;
    v.integer = static_cast<std::int64_t>(value);
    return v;
}

TEST(ComponentDescribeTest, DerivedTypesHaveTheFieldsTheirBasesDescribe) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Walker>("TestWalker");
    registry.Register<Runner>("TestRunner");
    registry.Register<Jumper>("TestJumper");

    Jumper* jumper = GameObject::Create("jumper")->AddComponent<Jumper>();
    const ComponentType* type = registry.Find("TestJumper");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(FieldOf(*type, "m_Speed").set(*jumper, Number(2.5)));
    ASSERT_TRUE(FieldOf(*type, "m_Height").set(*jumper, Number(7)));
    EXPECT_FLOAT_EQ(jumper->Speed(), 2.5f);
    EXPECT_EQ(jumper->m_Height, 7);
    EXPECT_EQ(jumper->Volume(), 3);  // the interface part is untouched
    EXPECT_TRUE(registry.Call(*jumper, "Stop"));
    EXPECT_FLOAT_EQ(jumper->Speed(), 0.0f);

    const ComponentType* runner = registry.Find("TestRunner");
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner->FindField("m_Speed"), nullptr);
    EXPECT_EQ(runner->FindField("m_Height"), nullptr);
}

}  // namespace
}  // namespace korvanta
