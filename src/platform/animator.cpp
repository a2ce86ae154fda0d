/*
 * Plays clips on live animators, one step per frame. AdvanceAll walks the live list, and Advance
 * takes a transition or moves the time, writes the track values through Apply, then calls the
 * events just reached. Clip changes go through Enter, which restarts the time and binds the tracks
 * to their targets, so that m_Bindings[i] belongs to tracks[i] of m_Clip. Controller text comes
 * from the animator itself or from an asset cached by path, and is parsed again when it differs
 * from the last text read.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/animator_controller.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/motion_system.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/tintable.h"

namespace korvanta {

namespace {

// The live animators in the order they became live. One that stops being live leaves a
// hole (nullptr) at its place, so leaving costs nothing however many there are; the holes
// are closed up before the next frame's advance.
struct LiveList {
    // Raw pointers without ownership; the destructor of Animator unregisters, so no entry outlives
    // its animator.
    std::vector<Animator*> animators;
    std::size_t holes = 0;
};

LiveList& LiveAnimators() {
    // Allocated once and never deleted, so an animator destroyed during program exit still finds
    // the list. The first use also installs the motion system and the reset hook.
    static LiveList* live = [] {
        MotionSystem::Install();
        RegisterProcessReset([] { Animator::ResetForTests(); });
        return new LiveList();
    }();
    return *live;
}

// Controller assets by path, read once.
std::map<std::string, std::string, std::less<>>& AssetTexts() {
    // Map entries keep their address when others are added, so ControllerText can return
    // references into it until a reset clears it.
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// The component a colour track changes: the one of the named type, else the first with a colour.
Tintable* FindTintable(const GameObject& object, const std::string& typeName) {
    for (const auto& component : object.Components()) {
        auto* tintable = dynamic_cast<Tintable*>(component.get());
        if (tintable == nullptr) continue;
        if (typeName.empty()) return tintable;
        // With a name given, a component counts only if it both has a colour and is registered
        // under exactly that name; others are passed over.
        const ComponentType* type = ComponentRegistry::Instance().TypeOf(*component);
        if (type != nullptr && type->Name() == typeName) return tintable;
    }
    return nullptr;
}

// Packs any property into a Color so that all tracks share one interpolation: a position of (3,
// -2) becomes {3, -2, 0, 0}, and rotation or opacity sits in r. Without a coloured component,
// opacity reads as 1 and colour as white. Write unpacks the same layout.
Color Read(const GameObject& object, const AnimationTrack& track) {
    const AnimationTrack::Property property = track.property;
    using P = AnimationTrack::Property;
    const Transform& t = object.transform();
    switch (property) {
    case P::Position: return {t.LocalPosition().x, t.LocalPosition().y, 0.0f, 0.0f};
    case P::Scale: return {t.LocalScale().x, t.LocalScale().y, 0.0f, 0.0f};
    case P::Rotation: return {t.LocalRotation(), 0.0f, 0.0f, 0.0f};
    case P::Opacity: {
        const Tintable* tintable = FindTintable(object, track.component);
        return {tintable != nullptr ? tintable->GetTint().a : 1.0f, 0.0f, 0.0f, 0.0f};
    }
    case P::Color: {
        const Tintable* tintable = FindTintable(object, track.component);
        return tintable != nullptr ? tintable->GetTint() : Color::White();
    }
    }
    return {};
}

bool IsColoured(const AnimationTrack& track) {
    return track.property == AnimationTrack::Property::Opacity || track.property == AnimationTrack::Property::Color;
}

// tintable: the component a colour track changes (null: none).
void Write(GameObject& object, const AnimationTrack& track, Tintable* tintable, Color v) {
    using P = AnimationTrack::Property;
    const AnimationTrack::Property property = track.property;
    Transform& t = object.transform();
    switch (property) {
    case P::Position: t.SetLocalPosition({v.r, v.g}); break;
    case P::Scale: t.SetLocalScale({v.r, v.g}); break;
    case P::Rotation: t.SetLocalRotation(v.r); break;
    case P::Opacity:
        if (tintable != nullptr) {
            // Reads the tint first so that only alpha changes and a colour set elsewhere survives.
            Color tint = tintable->GetTint();
            tint.a = v.r;
            tintable->SetTint(tint);
        }
        break;
    case P::Color:
        if (tintable != nullptr) tintable->SetTint(v);
        break;
    }
}

// How far the track is at the clip's time, eased.
float TrackProgress(const AnimationTrack& track, float time) {
    // With start 0.2 and duration 0.5, time 0.1 gives 0 and time 0.45 gives the ease at 0.5. A
    // track without duration jumps from 0 to 1 at its start, which also avoids dividing by zero.
    if (time < track.start) return 0.0f;
    if (track.duration <= 0.0f) return 1.0f;
    return Easing::Evaluate(track.ease, (time - track.start) / track.duration);
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() { Unregister(); }

void Animator::Register() {
    if (m_Registered) return;
    std::vector<Animator*>& animators = LiveAnimators().animators;
    m_LiveIndex = animators.size();
    animators.push_back(this);
    m_Registered = true;
}

void Animator::Unregister() {
    if (!m_Registered) return;
    LiveList& live = LiveAnimators();
    // Erasing here would shift the entries under a running AdvanceAll and make the stored indices
    // of later animators wrong.
    live.animators[m_LiveIndex] = nullptr;
    ++live.holes;
    m_Registered = false;
}

void Animator::SetController(std::string json) {
    m_Controller = std::move(json);
    EnsureController();
    // A live animator restarts at the entry clip even if the text is unchanged. One that is not
    // live waits for OnEnabled.
    if (m_Registered) Enter(m_ControllerData ? m_ControllerData->FindClip(m_ControllerData->entry()) : nullptr);
}

void Animator::SetControllerPath(std::string path) {
    m_ControllerPath = std::move(path);
    EnsureController();
    if (m_Registered) Enter(m_ControllerData ? m_ControllerData->FindClip(m_ControllerData->entry()) : nullptr);
}

const std::string& Animator::ControllerText() const {
    if (!m_Controller.empty() || m_ControllerPath.empty()) return m_Controller;
    auto& texts = AssetTexts();
    if (const auto it = texts.find(m_ControllerPath); it != texts.end()) return it->second;
    const FileText file = Resources::Instance().LoadText(m_ControllerPath);
    // The entry is created even when loading failed, so a bad path is read and logged once and
    // then counts as empty text.
    std::string& text = texts[m_ControllerPath];
    if (file.ok) {
        text = file.text;
    } else {
        Log::Warn("Animator of " + gameObject().name() + ": " + file.message);
    }
    return text;
}

void Animator::EnsureController() {
    const std::string& text = ControllerText();
    if (text == m_ParsedText) return;  // a refused text is not read (nor logged) again
    m_ParsedText = text;
    m_ControllerData = nullptr;
    // m_Clip points into the old controller's data, so it must not outlast it.
    m_Clip = nullptr;
    if (text.empty()) return;
    std::string error;
    m_ControllerData = AnimatorController::Parse(text, gameObject().name(), error);
    if (!m_ControllerData) Log::Warn(error);
}

void Animator::SetTrigger(std::string_view name) {
    if (!m_Triggers.contains(name)) m_Triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto it = m_Triggers.find(name); it != m_Triggers.end()) m_Triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const { return m_Triggers.contains(name); }

// A name without a clip is reported and nothing is entered. A clip started while the animator is
// not live gives way to the entry clip in OnEnabled.
void Animator::Play(std::string_view clip) {
    EnsureController();
    const AnimationClip* found = m_ControllerData ? m_ControllerData->FindClip(clip) : nullptr;
    if (found == nullptr) {
        ReportMissing("clip \"" + std::string(clip) + "\"");
        return;
    }
    Enter(found);
}

const std::string& Animator::CurrentClip() const {
    // Static, so a reference can be returned when no clip plays.
    static const std::string kNone;
    return m_Clip != nullptr ? m_Clip->name : kNone;
}

void Animator::OnEnabled() {
    Register();
    EnsureController();
    Enter(m_ControllerData ? m_ControllerData->FindClip(m_ControllerData->entry()) : nullptr);
}

void Animator::OnDisabled() {
    Unregister();
    m_Triggers.clear();
}

void Animator::Enter(const AnimationClip* clip) {
    m_Clip = clip;
    m_Time = 0.0f;
    // Below zero, so that an event at time 0 still lies after it and is called on the first step.
    m_EventTime = -1.0f;
    m_JustEntered = true;
    m_Bindings.clear();
    if (clip == nullptr) return;
    for (const AnimationTrack& track : clip->tracks) {
        Binding binding;
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().FindDeep(track.path);
        if (target == nullptr) {
            ReportMissing("object \"" + track.path + "\"");
        } else {
            binding.target = target;
            // Without a from value the track starts where the object is now. A linear move to (0,
            // 0) entered at (3, 1) passes (1.5, 0.5) halfway.
            binding.from = track.from ? *track.from : Read(*target, track);
            if (IsColoured(track)) binding.tintable = FindTintable(*target, track.component);
            if (IsColoured(track) && binding.tintable == nullptr) {
                ReportMissing("coloured component " + (track.component.empty() ? "" : "\"" + track.component + "\" ") +
                              "on \"" + target->name() + "\"");
            }
        }
        // Added even when the target was not found, since Apply matches bindings to tracks by
        // index.
        m_Bindings.push_back(binding);
    }
}

// Takes at most one transition per step; other latched triggers stay for later steps. A transition
// that does not leave the current clip keeps its trigger latched: "Any" to "Idle" is passed over
// while "Idle" plays.
bool Animator::TakeTransition() {
    for (const AnimationTransition& t : m_ControllerData->transitions()) {
        if (!m_Triggers.contains(t.trigger)) continue;
        const bool leaves = t.from == "Any" ? CurrentClip() != t.to : CurrentClip() == t.from;
        if (!leaves) continue;
        m_Triggers.erase(m_Triggers.find(t.trigger));
        Enter(m_ControllerData->FindClip(t.to));
        return true;
    }
    return false;
}

void Animator::Apply(float time) {
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        Binding& binding = m_Bindings[i];
        GameObject* target = binding.target.Get();
        if (target == nullptr) continue;
        const AnimationTrack& track = m_Clip->tracks[i];
        // Components are never taken off an object, so the one found stays; one added later
        // is found when there was none.
        if (IsColoured(track) && binding.tintable == nullptr) binding.tintable = FindTintable(*target, track.component);
        const float progress = TrackProgress(track, time);
        Write(*target, track, binding.tintable, Color::Lerp(binding.from, track.to, progress));
    }
}

bool Animator::FireEvents(float after, float upTo) {
    const AnimationClip* clip = m_Clip;
    for (const AnimationEvent& event : clip->events) {
        if (event.time <= after || event.time > upTo) continue;
        if (!gameObject().SendMessage(event.method)) ReportMissing("method \"" + event.method + "\"");
        // The call may have hidden the object or started another clip.
        if (!IsLive() || m_Clip != clip) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    // The controller was read when the animator became live or was given a new one.
    if (!m_ControllerData) return;
    // A clip entered by a transition, or since the last step, is shown at time 0 before it moves.
    // Transitions are tried first, so a trigger can also leave a clip that was just entered.
    if (!TakeTransition() && !m_JustEntered) m_Time += dt;
    m_JustEntered = false;
    if (m_Clip == nullptr) return;
    const AnimationClip* clip = m_Clip;
    if (clip->loop && clip->duration > 0.0f && m_Time > clip->duration) {
        // The rest of the round is called before wrapping. With duration 1 and time 1.25, events
        // up to 1 are called, the time becomes 0.25, and the events from 0 to 0.25 follow below.
        if (!FireEvents(m_EventTime, clip->duration)) return;
        m_Time = std::fmod(m_Time, clip->duration);
        m_EventTime = -1.0f;
    }
    m_Time = std::min(m_Time, clip->duration);
    // Values are written before events are called, so a called method sees the object as this
    // frame shows it.
    Apply(m_Time);
    if (!FireEvents(m_EventTime, m_Time)) return;
    // Skipped when an event changed the clip, because Enter has already set m_EventTime for the
    // new one.
    m_EventTime = m_Time;
    // Time past the end is not carried over. At 0.28 of 0.3, a step of 0.05 stops at 0.3, writes
    // the final values, and the next clip starts from 0 on the following step.
    if (!clip->loop && m_Time >= clip->duration && !clip->next.empty()) Enter(m_ControllerData->FindClip(clip->next));
}

void Animator::AdvanceAll(float dt, float unscaledDt) {
    LiveList& live = LiveAnimators();
    if (live.holes > 0) {
        std::erase(live.animators, nullptr);
        // Closing the holes moves entries, and Unregister relies on m_LiveIndex naming the right
        // place.
        for (std::size_t i = 0; i < live.animators.size(); ++i) live.animators[i]->m_LiveIndex = i;
        live.holes = 0;
    }
    // Events may show or hide other animators; those that stop being live leave holes and
    // are skipped, those that become live join at the end and wait for the next frame.
    const std::size_t count = live.animators.size();
    // Goes by index because an animator joining during the loop may make the vector reallocate,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = live.animators[i];
        if (animator != nullptr && animator->enabled()) animator->Advance(animator->m_UnscaledTime ? unscaledDt : dt);
    }
}

void Animator::ReportMissing(const std::string& what) {
    // Remembers what was reported, so a clip that is entered again and again logs a missing name
    // once per animator.
    if (!m_Reported.insert(what).second) return;
    Log::Warn("Animator of " + gameObject().name() + ": no " + what);
}

void Animator::ResetForTests() {
    LiveList& live = LiveAnimators();
    for (Animator* animator : live.animators) {
        // Animators that survive the reset must not count as registered, or their later Unregister
        // would write at an index the emptied list no longer has.
        if (animator != nullptr) animator->m_Registered = false;
    }
    live.animators.clear();
    live.holes = 0;
    AssetTexts().clear();
    AnimatorController::ResetForTests();
}

// Binds the members themselves, not the setters, so text filled in this way is read by
// EnsureController when the animator becomes live.
void Animator::Describe(ComponentTypeBuilder<Animator>& type) {
    type.Json("m_Controller", &Animator::m_Controller)
        .Field("m_ControllerPath", &Animator::m_ControllerPath)
        .Field("m_UnscaledTime", &Animator::m_UnscaledTime);
}

}  // namespace korvanta
