/*
 * Turns controller JSON into a read-only AnimatorController shared by the animators that use the
 * same text. Parse looks in the cache, checks the nesting depth, parses, and hands the root to
 * AnimatorControllerReader, which reads the clips and then checks the names that transitions,
 * entry and next refer to. The helpers carry a description of the place along and throw Refusal at
 * the first fault. Parse turns that, or a JSON error, into a message and nullptr, so a refused
 * text yields no partial controller.
 */
#include "platform/animator_controller.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json_depth.h"

namespace korvanta {

namespace {

using nlohmann::json;

// A reason the text is refused; the message names the place inside the controller.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keyed by the full text, so equal texts from different objects give one controller. The cache's
// shared pointer also keeps a controller, and the clip pointers taken from it, valid after its
// last animator lets go.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// Unknown keys are refused rather than skipped, so a misspelt "duration" is reported with its
// place instead of quietly leaving the default in force.
void CheckKeys(const json& node, std::initializer_list<std::string_view> known, const std::string& at) {
    if (!node.is_object()) throw Refusal(at + " is not an object");
    for (const auto& [key, value] : node.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) throw Refusal(at + ": unknown key \"" + key + "\"");
    }
}

// Whole numbers pass too: 1 and 1.0 both become 1.0f.
float Number(const json& node, const std::string& at) {
    if (!node.is_number()) throw Refusal(at + " is not a number");
    return node.get<float>();
}

std::string Text(const json& node, const std::string& at) {
    if (!node.is_string()) throw Refusal(at + " is not a text");
    return node.get<std::string>();
}

// Names are matched exactly, so "Color" is refused where "color" passes.
AnimationTrack::Property PropertyNamed(const std::string& name, const std::string& at) {
    static const std::map<std::string, AnimationTrack::Property, std::less<>> kNames{
        {"position", AnimationTrack::Property::Position}, {"scale", AnimationTrack::Property::Scale},
        {"rotation", AnimationTrack::Property::Rotation}, {"opacity", AnimationTrack::Property::Opacity},
        {"color", AnimationTrack::Property::Color},
    };
    const auto it = kNames.find(name);
    if (it == kNames.end()) throw Refusal(at + ": unknown property \"" + name + "\"");
    return it->second;
}

// A value of the property as the four channels of a Color (see AnimationTrack).
Color Value(const json& node, AnimationTrack::Property property, const std::string& at) {
    using P = AnimationTrack::Property;
    if (property == P::Rotation || property == P::Opacity) return {Number(node, at), 0.0f, 0.0f, 0.0f};
    const std::size_t minCount = property == P::Color ? 3 : 2;
    const std::size_t maxCount = property == P::Color ? 4 : 2;
    if (!node.is_array() || node.size() < minCount || node.size() > maxCount) {
        throw Refusal(at + (property == P::Color ? " is not [r, g, b] or [r, g, b, a]" : " is not [x, y]"));
    }
    // The fourth channel starts at 1, so [1, 0, 0] becomes the opaque red {1, 0, 0, 1}. For
    // position and scale the last two channels are filler that the animator does not use.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < node.size(); ++i) channels[i] = Number(node[i], at + "[" + std::to_string(i) + "]");
    return {channels[0], channels[1], channels[2], channels[3]};
}

AnimationTrack ReadTrack(const json& node, const std::string& at) {
    CheckKeys(node, {"path", "property", "component", "from", "to", "start", "duration", "ease"}, at);
    AnimationTrack track;
    // On a const json, operator[] needs the key to exist, so optional keys are tested with
    // contains first.
    if (node.contains("path")) track.path = Text(node["path"], at + ".path");
    if (node.contains("component")) track.component = Text(node["component"], at + ".component");
    if (!node.contains("property")) throw Refusal(at + ": no property");
    track.property = PropertyNamed(Text(node["property"], at + ".property"), at);
    if (!node.contains("to")) throw Refusal(at + ": no to");
    track.to = Value(node["to"], track.property, at + ".to");
    if (node.contains("from")) track.from = Value(node["from"], track.property, at + ".from");
    if (node.contains("start")) track.start = Number(node["start"], at + ".start");
    // A negative duration marks a track without its own length. ReadClip fills it in once the
    // clip's length is known, so a track is not ready to play when it leaves here.
    track.duration = node.contains("duration") ? Number(node["duration"], at + ".duration") : -1.0f;
    if (node.contains("ease")) {
        const std::string name = Text(node["ease"], at + ".ease");
        const std::optional<Ease> ease = Easing::FromName(name);
        if (!ease) throw Refusal(at + ": unknown ease \"" + name + "\"");
        track.ease = *ease;
    }
    if (track.start < 0.0f) throw Refusal(at + ".start is negative");
    return track;
}

AnimationClip ReadClip(const json& node, const std::string& at) {
    CheckKeys(node, {"name", "duration", "loop", "next", "tracks", "events"}, at);
    AnimationClip clip;
    if (!node.contains("name")) throw Refusal(at + ": no name");
    clip.name = Text(node["name"], at + ".name");
    // From here on messages give the clip's name, which is easier to find in the text than its
    // index.
    const std::string here = "clip \"" + clip.name + "\"";
    if (node.contains("loop")) {
        if (!node["loop"].is_boolean()) throw Refusal(here + ".loop is not true or false");
        clip.loop = node["loop"].get<bool>();
    }
    if (node.contains("next")) clip.next = Text(node["next"], here + ".next");
    float end = 0.0f;
    if (node.contains("tracks")) {
        if (!node["tracks"].is_array()) throw Refusal(here + ".tracks is not a list");
        for (std::size_t i = 0; i < node["tracks"].size(); ++i) {
            clip.tracks.push_back(ReadTrack(node["tracks"][i], here + " track " + std::to_string(i)));
            const AnimationTrack& t = clip.tracks.back();
            // end collects the latest finish among tracks and events, and serves as the clip's
            // length when none is given. A track from 0.2 to 0.7 and an event at 1 give 1. A track
            // without a length counts by its start alone, its -1 being raised to 0.
            end = std::max(end, t.start + std::max(t.duration, 0.0f));
        }
    }
    if (node.contains("events")) {
        if (!node["events"].is_array()) throw Refusal(here + ".events is not a list");
        for (std::size_t i = 0; i < node["events"].size(); ++i) {
            const json& e = node["events"][i];
            const std::string eventAt = here + " event " + std::to_string(i);
            CheckKeys(e, {"time", "method"}, eventAt);
            if (!e.contains("time") || !e.contains("method")) throw Refusal(eventAt + ": needs time and method");
            clip.events.push_back({Number(e["time"], eventAt + ".time"), Text(e["method"], eventAt + ".method")});
            if (clip.events.back().time < 0.0f) throw Refusal(eventAt + ".time is negative");
            end = std::max(end, clip.events.back().time);
        }
    }
    // The animator calls events in list order, so they must be sorted by time. The stable sort
    // keeps events with equal times in the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& l, const AnimationEvent& r) { return l.time < r.time; });
    // A given duration wins even when tracks or events reach further; the animator limits its time
    // to it, so later events are not called.
    clip.duration = node.contains("duration") ? Number(node["duration"], here + ".duration") : end;
    if (clip.duration < 0.0f) throw Refusal(here + ".duration is negative");
    // A track without its own length runs to the end of the clip.
    for (AnimationTrack& t : clip.tracks) {
        // In a clip of length 1, a track starting at 0.4 gets 0.6. One starting after the end gets
        // 0 rather than a negative length.
        if (t.duration < 0.0f) t.duration = std::max(clip.duration - t.start, 0.0f);
    }
    return clip;
}

}  // namespace

// Friend of AnimatorController that fills its private members; Parse hands the result out as
// const. The order of steps matters: names are checked through FindClip, so the clips must be in
// place before anything that refers to them.
class AnimatorControllerReader {
public:
    static std::shared_ptr<AnimatorController> Read(const json& root) {
        CheckKeys(root, {"entry", "clips", "transitions"}, "the controller");
        auto controller = std::make_shared<AnimatorController>();
        if (!root.contains("clips") || !root["clips"].is_array()) throw Refusal("\"clips\" is not a list");
        for (std::size_t i = 0; i < root["clips"].size(); ++i) {
            AnimationClip clip = ReadClip(root["clips"][i], "clip " + std::to_string(i));
            // FindClip returns the first match, so a second clip of the same name could not be
            // reached.
            if (controller->FindClip(clip.name) != nullptr) throw Refusal("clip \"" + clip.name + "\" is named twice");
            controller->m_Clips.push_back(std::move(clip));
        }
        if (root.contains("transitions")) {
            if (!root["transitions"].is_array()) throw Refusal("\"transitions\" is not a list");
            for (std::size_t i = 0; i < root["transitions"].size(); ++i) {
                const json& t = root["transitions"][i];
                const std::string at = "transition " + std::to_string(i);
                CheckKeys(t, {"from", "trigger", "to"}, at);
                if (!t.contains("trigger") || !t.contains("to")) throw Refusal(at + ": needs trigger and to");
                // Leaving out from means "Any", which is not a clip name and so skips the Require
                // check below.
                AnimationTransition transition{t.contains("from") ? Text(t["from"], at + ".from") : "Any",
                                               Text(t["trigger"], at + ".trigger"), Text(t["to"], at + ".to")};
                if (transition.from != "Any") Require(*controller, transition.from, at + ".from");
                Require(*controller, transition.to, at + ".to");
                controller->m_Transitions.push_back(std::move(transition));
            }
        }
        // Without an entry the first clip in the list is used. With no clips m_Entry stays empty,
        // and FindClip then gives nullptr, so the animator plays nothing.
        if (root.contains("entry")) {
            controller->m_Entry = Text(root["entry"], "\"entry\"");
            Require(*controller, controller->m_Entry, "\"entry\"");
        } else if (!controller->m_Clips.empty()) {
            controller->m_Entry = controller->m_Clips.front().name;
        }
        // Checked after the clips are all read, because next may name a clip further down the list
        // or the clip itself.
        for (const AnimationClip& clip : controller->m_Clips) {
            if (!clip.next.empty()) Require(*controller, clip.next, "clip \"" + clip.name + "\".next");
        }
        return controller;
    }

private:
    static void Require(const AnimatorController& controller, const std::string& clip, const std::string& at) {
        if (controller.FindClip(clip) == nullptr) throw Refusal(at + " names no clip: \"" + clip + "\"");
    }
};

// error is empty on success. where appears in messages alone and is not part of the cache key, so
// a cached controller serves whichever object asks. A refused text is read afresh on each call; an
// animator avoids that by remembering the text it last passed.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view where,
                                                                    std::string& error) {
    error.clear();
    auto& cache = Cache();
    if (const auto it = cache.find(text); it != cache.end()) return it->second;
    if (!JsonDepth::IsWithinLimit(text)) {
        error = "Animator of " + std::string(where) + ": " + JsonDepth::TooDeepMessage();
        return nullptr;
    }
    try {
        const json root = json::parse(text);
        std::shared_ptr<const AnimatorController> controller = AnimatorControllerReader::Read(root);
        // Reached only when Read did not throw, so the cache holds accepted controllers and no
        // refusals.
        cache.emplace(std::string(text), controller);
        return controller;
    } catch (const json::exception& e) {
        error = "Animator of " + std::string(where) + ": not JSON: " + e.what();
    } catch (const Refusal& e) {
        error = "Animator of " + std::string(where) + ": " + e.what();
    }
    return nullptr;
}

// The pointer leads into m_Clips and stays valid as long as the controller does, since the list no
// longer changes after reading. While clips are still being added, a push_back may move them, so
// the reader just tests the result for null.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : m_Clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

// Animators that still hold a controller keep it alive through their own shared pointer; the next
// Parse of the same text builds a new one.
void AnimatorController::ResetForTests() { Cache().clear(); }

}  // namespace korvanta
