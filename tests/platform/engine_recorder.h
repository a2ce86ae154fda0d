#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace korvanta::testing {

// A behaviour that writes each life-cycle call it gets as "<label>:<call>" into a shared
// list, and can run a hook from any of them.
class Recorder : public Behaviour {
public:
    using Hook = std::function<void(Recorder&)>;

    Recorder(std::vector<std::string>& journal, std::string label) : m_Journal(&journal), m_Label(std::move(label)) {}

    Hook onCreated, onEnabled, onFirstFrame, onFrame, onDisabled, onDestroyed;

    void OnCreated() override { Note("created", onCreated); }
    void OnEnabled() override { Note("enabled", onEnabled); }
    void OnFirstFrame() override { Note("first", onFirstFrame); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnDisabled() override { Note("disabled", onDisabled); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }
    void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed", nullptr); }
    void OnAppQuit() override { Note("quit", nullptr); }

private:
    void Note(const char* call, const Hook& hook) {
        m_Journal->push_back(m_Label + ":" + call);
        if (hook) hook(*this);
    }

    std::vector<std::string>* m_Journal;
    std::string m_Label;
};

// An object named label with a Recorder of the same label.
inline Recorder& MakeRecorded(std::vector<std::string>& journal, const std::string& label,
                              Transform* parent = nullptr) {
    return *GameObject::Create(label, parent)->AddComponent<Recorder>(journal, label);
}

}  // namespace korvanta::testing
