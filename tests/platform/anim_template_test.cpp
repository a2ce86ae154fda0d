/*
 * Tests animators together with the components around them: colliders and a controller read from
 * an object template, a popup controller loaded by path, and colour tracks that pick their target
 * component. Component types are registered before they are looked up by name, in a template's
 * "type" or a track's "component". Time moves only through AdvanceAll, whose two arguments are the
 * scaled and the unscaled step, and the results are read from the components the tracks write to.
 */
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/circle_collider_2d.h"
#include "platform/box_collider_2d.h"
#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/physics_2d.h"
#include "platform/template_loader.h"
#include "platform/tintable.h"

namespace korvanta {
namespace {

// A pooled blast as a template would describe it: a trigger circle on the effect layer and an
// animator that grows it and ends with an event.
constexpr const char* kBlast = R"({
  "name": "AoeEffect", "tag": "Bullet", "layer": 9,
  "components": [
    {"type": "CircleCollider2D", "m_IsTrigger": true, "m_Radius": 1.5, "m_Offset": [0, 0.5]},
    {"type": "Animator", "m_UnscaledTime": true, "m_Controller": {
      "clips": [{"name": "Grow", "tracks": [{"property": "scale", "from": [0, 0], "to": [2, 2], "duration": 1}]}]
    }}
  ],
  "children": [{"name": "Edge", "components": [{"type": "BoxCollider2D", "m_Size": [3, 0.2]}]}]
})";

TEST(AnimTemplateTest, CollidersAndAnimatorsComeFromTemplates) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The registry must know the platform types before the template is read, because the "type"
    // strings in the JSON are looked up there.
    RegisterPlatformComponents(registry);
    const auto read = ObjectTemplate::Read(kBlast, "Effect/AoeEffect.json", registry,
                                           [](std::string_view, std::string& error) -> const ObjectTemplate* {
                                               error = "no other templates here";
                                               return nullptr;
                                           });
    ASSERT_TRUE(read.value) << read.error;
    GameObject* blast = GameObject::Instantiate(read.value.get());
    ASSERT_NE(blast, nullptr);

    const auto* circle = blast->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->radius(), 1.5f);
    EXPECT_EQ(circle->offset(), (Vec2{0, 0.5f}));
    // Tag and layer are written on the object in the template, not on the collider, which reports
    // those of its object.
    EXPECT_EQ(circle->tag(), "Bullet");
    EXPECT_EQ(circle->layer(), 9);
    EXPECT_EQ(blast->FindChild("Edge")->GetComponent<BoxCollider2D>()->size(), (Vec2{3, 0.2f}));
    // The circle on the blast and the box on its child: instantiating the template registers the
    // children's colliders too.
    EXPECT_EQ(Physics2D::Instance().ColliderCount(), 2);

    Animator* animator = blast->GetComponent<Animator>();
    ASSERT_TRUE(animator->HasController());
    // The controller names no entry clip, and playback starts in the one clip it has.
    EXPECT_EQ(animator->CurrentClip(), "Grow");
    Animator::AdvanceAll(0.0f, 0.0f);
    // The scaled step is 0, as in a paused game, so only an animator with m_UnscaledTime moves.
    // Half of the one-second clip takes the scale from 0 to 1 on its way to 2, which also shows
    // that a track without an ease is linear.
    Animator::AdvanceAll(0.0f, 0.5f);  // the unscaled clock moves it
    EXPECT_EQ(blast->transform().LocalScale(), (Vec2{1, 1}));
}

// Two coloured components, told apart by their registered names.
class PopupParts : public Behaviour {
public:
    void OnOpened() { ++opened; }
    // Called by the closing clip's event, and the reason the popup is inactive at the end of the
    // test.
    void OnClosed() {
        ++closed;
        gameObject().SetActive(false);
    }
    int opened = 0;
    int closed = 0;
};
// The smallest component that can be tinted: it stores the colour it is given, so a test can read
// back exactly what a track wrote.
class TestBackground : public Component, public Tintable {
public:
    Color GetTint() const override { return color; }
    void SetTint(Color c) override { color = c; }
    Color color = Color::White();
};
// Adds nothing but a type of its own, which can be registered under a second name and so be told
// apart from its base on the same object.
class TestFader : public TestBackground {};

TEST(AnimTemplateTest, SharedPopupControllerOpensAndClosesThroughItsEvents) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterPlatformComponents(registry);
    registry.Register<PopupParts>("AnimTestPopupParts").Method("OnOpened", &PopupParts::OnOpened).Method("OnClosed", &PopupParts::OnClosed);
    GameObject* popup = GameObject::Create("PopupShop");
    // The popup's opacity must go to the CanvasGroup even though this component was added first.
    // The check for white further down would fail if the fade reached it.
    popup->AddComponent<TestBackground>();  // a coloured component before the group: left alone
    CanvasGroup* group = popup->AddComponent<CanvasGroup>();
    PopupParts* parts = popup->AddComponent<PopupParts>();
    Animator* animator = popup->AddComponent<Animator>();
    animator->SetControllerPath("Animations/Popup");
    // The clips come from the controller stored under that path, so the checks below use bounds
    // and end states instead of exact values in mid-clip.
    ASSERT_TRUE(animator->HasController());

    group->SetAlpha(0);
    animator->SetTrigger("Appear");
    Animator::AdvanceAll(0.05f, 0.05f);
    // The step before entered the clip; this one moves it a little way in, where the alpha must
    // lie strictly between hidden and shown.
    Animator::AdvanceAll(0.1f, 0.1f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    animator->SetTrigger("Appear");  // again while it plays: no restart
    // One second in steps of 0.05, enough for the clip to finish. A restart caused by the second
    // trigger could show up as another OnOpened call.
    for (int i = 0; i < 20; ++i) Animator::AdvanceAll(0.05f, 0.05f);
    EXPECT_EQ(parts->opened, 1);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(popup->GetComponent<TestBackground>()->color, Color::White());
    EXPECT_EQ(animator->CurrentClip(), "Shown");
    EXPECT_EQ(popup->transform().LocalScale(), (Vec2{1, 1}));

    // Withdraws the second Appear, which may still be latched, so that it cannot take part in what
    // follows Disappear.
    animator->ResetTrigger("Appear");
    animator->SetTrigger("Disappear");
    for (int i = 0; i < 20; ++i) Animator::AdvanceAll(0.05f, 0.05f);
    EXPECT_EQ(parts->closed, 1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(popup->IsActiveSelf());
}

TEST(AnimTemplateTest, ColourTracksChangeTheNamedComponent) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The track's "component" value is matched against these registered names, not against the C++
    // class names.
    registry.Register<TestBackground>("AnimTestBackground");
    registry.Register<TestFader>("AnimTestFader");
    GameObject* object = GameObject::Create("Box");
    TestBackground* background = object->AddComponent<TestBackground>();
    TestFader* fader = object->AddComponent<TestFader>();
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(R"({"clips": [{"name": "Fade", "tracks": [
        {"property": "opacity", "component": "AnimTestFader", "from": 1, "to": 0.5},
        {"property": "color", "to": [0, 1, 0]}]}]})");
    // The tracks have no duration, so a step of zero length is enough to bring them to their "to"
    // values.
    Animator::AdvanceAll(0.0f, 0.0f);
    // The colour track left this component's red, green and blue at white, and the opacity track
    // changed only its alpha.
    EXPECT_EQ(fader->color, (Color{1, 1, 1, 0.5f}));
    // The colour has three parts and the alpha stays at 1. The background was added before the
    // fader, which makes it the first one found.
    EXPECT_EQ(background->color, (Color{0, 1, 0, 1})) << "no name: the first coloured component";
}

}  // namespace
}  // namespace korvanta
