#pragma once

#include <functional>
#include <string>

#include "platform/engine_object.h"
#include "platform/routine.h"

namespace korvanta {

class Behaviour;
class GameObject;
class Transform;
class Collider2D;

// Something attached to a GameObject. Plain components (data, markers) have no
// life-cycle calls; behaviours do.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;
    // True once its GameObject has been asked to be destroyed.
    bool IsDestroying() const;
    // This component as a behaviour, or null for a plain component (cheaper than a cast).
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class ObjectWorld;
    GameObject* m_GameObject = nullptr;
};

// A component with life-cycle calls, an enabled flag and routines.
//
// Life cycle (see engine.h for the frame order):
//  - OnCreated: once, when its object first becomes active in the hierarchy (for an
//    object created active: inside Create / Instantiate / AddComponent, before they return). For objects
//    active in a template it runs inside Instantiate, after the whole tree exists and
//    its references are resolved, in tree order (parent before children, components in
//    order). Runs even while the behaviour is disabled.
//  - OnEnabled / OnDisabled: each time the behaviour becomes live (enabled and its object
//    active in the hierarchy) or stops being live. An object that deactivates itself in
//    OnCreated gets no OnEnabled (nor OnFirstFrame) until it is activated again.
//  - OnFirstFrame: once, at the first-frame phase after it first became live, before its
//    first OnFrame; first-frame calls run in the order the behaviours became live.
//  - OnFrame: every frame while live.
//  - OnDestroyed: at the end of the frame in which its object was destroyed, if it was
//    ever created.
//  - OnAppPause / OnAppQuit: delivered to every live behaviour.
//  - OnTriggerEnter: called by the 2D physics.
class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    Behaviour* AsBehaviour() final { return this; }
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (and not destroyed).
    bool IsLive() const { return m_ActiveIndex >= 0; }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}

    // Runs the routine at once up to its first wait (routine_scheduler.h). Refused (invalid
    // handle, the routine never runs) when the object is not active in the hierarchy.
    // Deactivating or destroying the object ends its routines for good; disabling only the
    // behaviour does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    // Ends every routine and repeating call of this behaviour. A routine that is running
    // right now (it stopped itself) finishes the step it is in.
    void StopAllRoutines();
    // Calls fn after firstDelay seconds of scaled time, then every period seconds
    // (period <= 0: once). Ends like a routine: on StopRoutine, StopAllRoutines or when the
    // object is deactivated or destroyed.
    RoutineHandle StartRepeating(std::function<void()> fn, float firstDelay, float period);

private:
    friend class GameObject;
    friend class ObjectWorld;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_FirstFrameDone = false;
    bool m_FirstFrameQueued = false;
    bool m_StartedRoutines = false;  // lets deactivation skip the routine list
    int m_ActiveIndex = -1;
};

}  // namespace korvanta
