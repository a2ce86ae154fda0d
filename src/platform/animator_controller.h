#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/easing.h"
#include "platform/math_types.h"

namespace korvanta {

// One animated value of a clip: a property of the animator's object or of a descendant
// (path "A/B", "" for the object itself), going from one value to another over part of the
// clip. Before its start it holds the from value, after its end the to value.
struct AnimationTrack {
    enum class Property { Position, Scale, Rotation, Opacity, Color };

    std::string path;
    Property property = Property::Position;
    // Opacity and colour: the registered type name of the component to change
    // ("CanvasGroup"); "" for the target's first component that has a colour.
    std::string component;
    // Values: x, y for position and scale; x for rotation (degrees) and opacity; all four
    // for colour.
    std::optional<Color> from;  // none: the value the property has when the clip starts
    Color to{};
    float start = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Linear;
};

// A call made when the clip's playing time reaches time (at the end: time = duration).
struct AnimationEvent {
    float time = 0.0f;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    // The clip that follows when this one ends ("" : hold the last frame).
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time
};

// Leaving a clip when a trigger is set: from a named clip, or from any clip ("Any") except
// the one it leads to, so setting that trigger again does not restart it.
struct AnimationTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// The clips and transitions of an animator, read from JSON (see assets/README.md,
// "Animations"). Read once per distinct text and shared.
class AnimatorController {
public:
    // The controller of this text, or nullptr with a one-line reason in error naming where
    // (the object) and what is wrong.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string_view where,
                                                           std::string& error);

    const std::string& entry() const { return m_Entry; }
    const AnimationClip* FindClip(std::string_view name) const;
    const std::vector<AnimationTransition>& transitions() const { return m_Transitions; }

    static void ResetForTests();

private:
    friend class AnimatorControllerReader;
    std::string m_Entry;
    std::vector<AnimationClip> m_Clips;
    std::vector<AnimationTransition> m_Transitions;
};

}  // namespace korvanta
