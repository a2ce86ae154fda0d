/*
 * Runs one rewarded video as a state machine moved on by jobs posted to the SDK core. A load ends
 * in LOADED or EMPTY, and a finished show returns to EMPTY, so each show needs a new load. The
 * mutex guards state, generation and handlers; handlers are copied under it and called after its
 * release, so they may call back into this object.
 */
#include "platform/rewarded_video_ad.h"

#include "platform/ads_sdk_core.h"

namespace korvanta {

// The object must be owned by a shared_ptr: the jobs hold weak_from_this(), which is empty
// otherwise, and would then do nothing.
RewardedVideoAd::RewardedVideoAd(std::shared_ptr<AdsSdkCore> core) : m_Core(std::move(core)) {}

void RewardedVideoAd::SetEvents(RewardedVideoEvents events) {
    std::lock_guard lock(m_Mutex);
    m_Events = std::move(events);
}

RewardedVideoEvents RewardedVideoAd::Handlers() const {
    std::lock_guard lock(m_Mutex);
    return m_Events;
}

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    std::lock_guard lock(m_Mutex);
    if (m_State == State::SHOWING) {
        return;
    }
    m_State = State::LOADING;
    // A second load replaces the first: with generations 1 and 2, the job carrying 1 returns
    // without raising an event.
    const int generation = ++m_Generation;
    const bool filled = m_Core->StartLoad("rewarded video", adUnitId, request);
    m_Core->Post(m_Core->LoadDelaySeconds(), [weak = weak_from_this(), generation, filled] {
        if (const auto self = weak.lock()) {
            self->FinishLoad(generation, filled);
        }
    });
}

void RewardedVideoAd::FinishLoad(int generation, bool filled) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_State != State::LOADING || generation != m_Generation) {
            return;
        }
        m_State = filled ? State::LOADED : State::EMPTY;
    }
    // The lock's scope has ended because Handlers() takes the same mutex, which is not recursive.
    const RewardedVideoEvents events = Handlers();
    if (filled && events.loaded) {
        events.loaded();
    } else if (!filled && events.failedToLoad) {
        events.failedToLoad("No fill");
    }
}

bool RewardedVideoAd::IsLoaded() const {
    std::lock_guard lock(m_Mutex);
    return m_State == State::LOADED;
}

bool RewardedVideoAd::Show() {
    std::lock_guard lock(m_Mutex);
    if (m_State != State::LOADED) {
        return false;
    }
    m_State = State::SHOWING;
    const int generation = ++m_Generation;
    // Posted even with no delay, so the handlers run from a job and not inside Show, which still
    // holds the mutex.
    m_Core->Post(0, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            const RewardedVideoEvents events = self->Handlers();
            if (events.opening) {
                events.opening();
            }
            if (events.started) {
                events.started();
            }
        }
    });
    PostFinish(m_Core->VideoSeconds(), generation, true);
    return true;
}

void RewardedVideoAd::Close() {
    std::lock_guard lock(m_Mutex);
    if (m_State == State::SHOWING) {
        // Carries the same generation as the timed finish posted by Show, so whichever job runs
        // first ends the video.
        PostFinish(0, m_Generation, false);
    }
}

void RewardedVideoAd::Click() {
    std::lock_guard lock(m_Mutex);
    if (m_State != State::SHOWING) {
        return;
    }
    // The state is left alone: the video goes on and its timed finish still applies.
    m_Core->Post(0, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            if (const auto leaving = self->Handlers().leavingApplication) {
                leaving();
            }
        }
    });
}

void RewardedVideoAd::PostFinish(double delaySeconds, int generation, bool watchedToEnd) {
    m_Core->Post(delaySeconds, [weak = weak_from_this(), generation, watchedToEnd] {
        if (const auto self = weak.lock()) {
            self->FinishShow(generation, watchedToEnd);
        }
    });
}

void RewardedVideoAd::FinishShow(int generation, bool watchedToEnd) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_State != State::SHOWING || generation != m_Generation) {
            return;
        }
        m_State = State::EMPTY;
        // Makes the other finish job stale. After a load (1) and a show (2), the first finish
        // moves on to 3, and a job still carrying 2 is dropped even if a new show has begun.
        ++m_Generation;
    }
    const RewardedVideoEvents events = Handlers();
    if (watchedToEnd) {
        if (events.completed) {
            events.completed();
        }
        if (events.rewarded) {
            events.rewarded(AdReward{});
        }
    }
    if (events.closed) {
        events.closed();
    }
}

}  // namespace korvanta
