#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/easing.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class GameObject;

// Names one running tween; chains its options. A handle of a finished or killed tween is
// inert: its calls do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : m_Id(id) {}

    TweenHandle& SetEase(Ease ease);
    // Waits this many seconds before it starts; the start value is taken when it starts.
    TweenHandle& SetDelay(float seconds);
    // Runs on the unscaled clock (time scale ignored).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Called once, right after the end value has been applied. Not called when the tween is
    // killed or its object is destroyed.
    TweenHandle& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops it where it is; complete = true jumps to the end value and calls the callback.
    void Kill(bool complete = false);
    std::uint64_t Id() const { return m_Id; }

private:
    std::uint64_t m_Id = 0;
};

// Code tweens: move, scale and fade an object over time with easing. They advance at the
// animation phase of the frame loop, after the animators, from the value the object has when
// the tween starts. A tween of a destroyed object ends quietly; an inactive object still
// tweens. A duration of 0 (or less) lands on the end value at the next animation phase.
class Tweens {
public:
    static Tweens& Instance();

    // World position.
    TweenHandle Move(GameObject& object, Vec2 to, float duration);
    TweenHandle MoveLocal(GameObject& object, Vec2 to, float duration);
    // Local scale.
    TweenHandle Scale(GameObject& object, Vec2 to, float duration);
    // Opacity of the object's first Tintable component (nothing happens without one).
    TweenHandle Fade(GameObject& object, float to, float duration);
    // Kills every tween of the object.
    void KillAll(const GameObject& object, bool complete = false);
    // Tweens not yet over (nor killed).
    int ActiveCount() const;

    // The animation phase: dt on the scaled clock, unscaledDt on the unscaled one.
    void Advance(float dt, float unscaledDt);
    void ResetForTests();

private:
    friend class TweenHandle;
    enum class Property { Position, LocalPosition, Scale, Opacity };
    struct Tween {
        std::uint64_t id = 0;
        Ref<GameObject> target;
        Property property = Property::Position;
        Vec2 to{};
        Vec2 from{};
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        bool started = false;
        bool unscaled = false;
        Ease ease = Ease::Linear;
        std::function<void()> onComplete;
    };

    Tweens() = default;
    TweenHandle Start(GameObject& object, Property property, Vec2 to, float duration);
    Tween* Find(std::uint64_t id);
    // Returns whether the tween is over.
    static bool Step(Tween& tween, float dt);
    static Vec2 Read(GameObject& object, Property property);
    static void Write(GameObject& object, Property property, Vec2 value);

    std::vector<Tween> m_Tweens;
    std::vector<Tween> m_Started;  // started during Advance: they join at the next one
    bool m_Advancing = false;
    std::uint64_t m_NextId = 1;
};

}  // namespace korvanta
