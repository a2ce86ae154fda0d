#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class AnimatorController;
class Tintable;
struct AnimationClip;
struct AnimationTrack;
template <class T>
class ComponentTypeBuilder;

// Plays the clips of its controller on its object and the object's descendants.
//
// Triggers (names are case-sensitive) latch until a transition uses them or they are reset;
// setting a trigger that is latched changes nothing. At the animation phase the animator
// takes the first transition (in controller order) whose trigger is latched and that leaves
// the current clip, consumes that trigger and starts the target clip from its beginning;
// otherwise the current clip moves on by the frame time. Events whose time the clip has
// reached are called through the object's SendMessage (a method registered by name), in time
// order; an event that deactivates the object ends the step.
//
// Each time the animator becomes live (its object shown again, or it is enabled again) it
// starts over at the entry clip; when it stops being live it forgets its latched triggers.
// A disabled animator does not move. A controller that is refused is logged once and the
// animator plays nothing (triggers still latch).
class Animator : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    // The controller as JSON text (the format of assets/README.md, "Animations"); this is the
    // template field "m_Controller". Refused text: logged, no clips.
    void SetController(std::string json);
    bool HasController() const { return m_ControllerData != nullptr; }
    // A controller kept in its own asset ("Animations/Popup" is assets/Animations/Popup.json),
    // shared by many templates; template field "m_ControllerPath". m_Controller wins when both
    // are given.
    void SetControllerPath(std::string path);
    // Runs on the unscaled clock (template field "m_UnscaledTime").
    void SetUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Starts the named clip from its beginning at once (applied at the next animation phase).
    void Play(std::string_view clip);
    // The clip now playing ("" when none) and its playing time.
    const std::string& CurrentClip() const;
    bool IsPlaying(std::string_view clip) const { return CurrentClip() == clip; }
    float ClipTime() const { return m_Time; }

    void OnEnabled() override;
    void OnDisabled() override;

    // The animation phase: every live animator, in the order they became live.
    static void AdvanceAll(float dt, float unscaledDt);
    // One step of this animator.
    void Advance(float dt);

    static void ResetForTests();

private:
    // Joins or leaves the live animators AdvanceAll steps.
    void Register();
    void Unregister();
    struct Binding {
        Ref<GameObject> target;  // null: the path names no object
        Color from{};
        Tintable* tintable = nullptr;  // the component a colour track changes
    };

    void EnsureController();
    void Enter(const AnimationClip* clip);
    bool TakeTransition();
    void Apply(float time);
    // Returns false when the animator stopped being live during a call.
    bool FireEvents(float after, float upTo);
    void ReportMissing(const std::string& what);

    // The text to read: m_Controller, else the asset m_ControllerPath names.
    const std::string& ControllerText() const;

    std::string m_Controller;
    std::string m_ControllerPath;
    bool m_UnscaledTime = false;
    std::string m_ParsedText;
    std::shared_ptr<const AnimatorController> m_ControllerData;
    const AnimationClip* m_Clip = nullptr;
    std::vector<Binding> m_Bindings;  // one per track of m_Clip
    float m_Time = 0.0f;
    float m_EventTime = -1.0f;  // events up to this time have been called
    std::set<std::string, std::less<>> m_Triggers;
    std::set<std::string, std::less<>> m_Reported;
    bool m_Registered = false;
    std::size_t m_LiveIndex = 0;  // its place among the live animators while registered
    bool m_JustEntered = false;  // the clip starts at time 0 at the next step
};

}  // namespace korvanta
