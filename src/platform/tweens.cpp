/*
 * Changes an object's position, scale or opacity over time. Start adds a tween to a list, handles
 * find it there by id to set options or kill it, and Advance steps the live tweens, then calls the
 * callbacks of finished ones and sweeps them out. An id of 0 marks a dead tween, which stays in
 * its list until a sweep. Tweens started while Advance runs wait in a second list, so the main
 * list does not grow or move in memory under the loop.
 */
#include "platform/tweens.h"

#include <algorithm>
#include <utility>

#include "platform/game_object.h"
#include "platform/motion_system.h"
#include "platform/process_state.h"
#include "platform/tintable.h"

namespace korvanta {

namespace {

Tintable* FirstTintable(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* tintable = dynamic_cast<Tintable*>(component.get())) return tintable;
    }
    return nullptr;
}

}  // namespace

// ---- TweenHandle ----

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // Looked up by id at each call, since a pointer into the list would not survive its growth.
    if (auto* t = Tweens::Instance().Find(m_Id)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = Tweens::Instance().Find(m_Id)) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* t = Tweens::Instance().Find(m_Id)) t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* t = Tweens::Instance().Find(m_Id)) t->onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::IsActive() const { return Tweens::Instance().Find(m_Id) != nullptr; }

// The id is cleared first, so the callback already sees the tween as inactive. With complete set,
// the end value is written directly, even if the tween is still waiting for its delay; a destroyed
// target gets neither value nor callback.
void TweenHandle::Kill(bool complete) {
    Tweens::Tween* t = Tweens::Instance().Find(m_Id);
    if (t == nullptr) return;
    t->id = 0;  // swept away after the current (or next) Advance
    GameObject* object = t->target.Get();
    if (!complete || object == nullptr) return;
    Tweens::Write(*object, t->property, t->to);
    // Moved into a local because the callback may start tweens and so reallocate the list that
    // holds t.
    if (auto callback = std::move(t->onComplete)) callback();
}

// ---- Tweens ----

Tweens& Tweens::Instance() {
    // The setup runs once, at first use, and the instance is never deleted, so it stays usable
    // while statics are destroyed at exit.
    static Tweens* instance = [] {
        MotionSystem::Install();
        RegisterProcessReset([] { Tweens::Instance().ResetForTests(); });
        return new Tweens();
    }();
    return *instance;
}

TweenHandle Tweens::Move(GameObject& object, Vec2 to, float duration) {
    return Start(object, Property::Position, to, duration);
}
TweenHandle Tweens::MoveLocal(GameObject& object, Vec2 to, float duration) {
    return Start(object, Property::LocalPosition, to, duration);
}
TweenHandle Tweens::Scale(GameObject& object, Vec2 to, float duration) {
    return Start(object, Property::Scale, to, duration);
}
TweenHandle Tweens::Fade(GameObject& object, float to, float duration) {
    return Start(object, Property::Opacity, {to, 0.0f}, duration);
}

TweenHandle Tweens::Start(GameObject& object, Property property, Vec2 to, float duration) {
    Tween tween;
    tween.id = m_NextId++;
    tween.target = &object;
    tween.property = property;
    tween.to = to;
    tween.duration = duration;
    (m_Advancing ? m_Started : m_Tweens).push_back(std::move(tween));
    return TweenHandle(m_NextId - 1);
}

Tweens::Tween* Tweens::Find(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (auto* list : {&m_Tweens, &m_Started}) {
        for (Tween& t : *list) {
            if (t.id == id) return &t;
        }
    }
    return nullptr;
}

// Ids are gathered first because a callback run by Kill may add tweens and move the list. A tween
// that an earlier callback has killed is passed over, and those started by callbacks go on.
void Tweens::KillAll(const GameObject& object, bool complete) {
    std::vector<std::uint64_t> ids;
    for (auto* list : {&m_Tweens, &m_Started}) {
        for (const Tween& t : *list) {
            if (t.id != 0 && t.target.Get() == &object) ids.push_back(t.id);
        }
    }
    for (const std::uint64_t id : ids) TweenHandle(id).Kill(complete);
}

int Tweens::ActiveCount() const {
    const auto live = [](const Tween& t) { return t.id != 0; };
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(), live) +
                            std::count_if(m_Started.begin(), m_Started.end(), live));
}

Vec2 Tweens::Read(GameObject& object, Property property) {
    switch (property) {
    case Property::Position: return object.transform().Position();
    case Property::LocalPosition: return object.transform().LocalPosition();
    case Property::Scale: return object.transform().LocalScale();
    case Property::Opacity: {
        const Tintable* tintable = FirstTintable(object);
        // Without a Tintable the tween still runs its full time and calls its callback; Write just
        // changes nothing.
        return {tintable != nullptr ? tintable->GetTint().a : 1.0f, 0.0f};
    }
    }
    return {};
}

void Tweens::Write(GameObject& object, Property property, Vec2 value) {
    switch (property) {
    case Property::Position: object.transform().SetPosition(value); break;
    case Property::LocalPosition: object.transform().SetLocalPosition(value); break;
    case Property::Scale: object.transform().SetLocalScale(value); break;
    case Property::Opacity:
        if (Tintable* tintable = FirstTintable(object)) {
            Color tint = tintable->GetTint();
            tint.a = value.x;
            tintable->SetTint(tint);
        }
        break;
    }
}

bool Tweens::Step(Tween& tween, float dt) {
    GameObject* object = tween.target.Get();
    if (object == nullptr) return true;
    if (!tween.started) {
        // With 0.01 of delay left and a dt of 0.016 the delay becomes -0.006, so the tween starts
        // 0.006 into its run and loses no time. A delay of 0 leaves the whole dt.
        tween.delay -= dt;
        if (tween.delay > 0.0f) return false;
        dt = -tween.delay;  // what is left of this frame after the delay
        tween.started = true;
        tween.from = Read(*object, tween.property);
    }
    tween.elapsed += dt;
    // A duration of 0.5 with 0.125 elapsed gives 0.25; zero or less gives 1, which ends the tween
    // on this step.
    const float progress = tween.duration > 0.0f ? tween.elapsed / tween.duration : 1.0f;
    const float eased = Easing::Evaluate(tween.ease, progress);
    Write(*object, tween.property, tween.from + (tween.to - tween.from) * eased);
    return progress >= 1.0f;
}

void Tweens::Advance(float dt, float unscaledDt) {
    m_Advancing = true;
    // Callbacks may start tweens (they wait in m_Started) or kill any tween (its id becomes
    // 0), so the list is walked by index and swept afterwards.
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        Tween& tween = m_Tweens[i];
        if (tween.id == 0) continue;
        const bool over = Step(tween, tween.unscaled ? unscaledDt : dt);
        if (!over) continue;
        // Step also reports a tween with a destroyed target as over, and its callback must not
        // run. The state is read before the callback, which may itself destroy the target.
        const bool alive = tween.target.IsAlive();
        tween.id = 0;
        if (auto callback = std::move(tween.onComplete); callback && alive) callback();
    }
    m_Advancing = false;
    // Only now may elements move. Waiting tweens that were killed meanwhile are dropped; the
    // others get their first step at the next Advance.
    std::erase_if(m_Tweens, [](const Tween& t) { return t.id == 0; });
    for (Tween& t : m_Started) {
        if (t.id != 0) m_Tweens.push_back(std::move(t));
    }
    m_Started.clear();
}

void Tweens::ResetForTests() {
    m_Tweens.clear();
    m_Started.clear();
    m_Advancing = false;
    m_NextId = 1;
}

}  // namespace korvanta
