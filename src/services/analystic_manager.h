#pragma once

#include "ads/watch_video_reward_type.h"
#include "platform/component.h"

namespace korvanta {

// The game's face of analytics: one operation per event. A scene object that survives scene
// changes; Instance makes an object "Analystic Manager" carrying one when there is none.
class AnalysticManager : public Behaviour {
public:
    static AnalysticManager& Instance();

    void OnCreated() override;
    ~AnalysticManager() override;

    // "ask_watch_video": a video reward of this kind is offered.
    void LogAskWatchVideo(WatchVideoRewardType type, int day) const;
    // "watch_video": a video reward of this kind was earned.
    void LogWatchVideo(WatchVideoRewardType type, int day) const;
    // "level_up".
    void LogLevelUp(int level, int day) const;

    // Forgets the façade.
    static void ResetForTests() { s_Instance = nullptr; }

private:
    static AnalysticManager* s_Instance;
};

}  // namespace korvanta
