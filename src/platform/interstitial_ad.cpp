/*
 * Runs the load and show cycle of one advert as a state machine guarded by m_Mutex. LoadAd and
 * Show change the state at once, then post a job to m_Core that later finishes the step through
 * FinishLoad or FinishShow. Each finishing job carries the generation it was started with and does
 * nothing if the state or the generation has moved on. Handlers are called outside the lock.
 */
#include "platform/interstitial_ad.h"

#include "platform/ads_sdk_core.h"

namespace korvanta {

InterstitialAd::InterstitialAd(std::shared_ptr<AdsSdkCore> core, std::string adUnitId)
    : m_Core(std::move(core)), m_AdUnitId(std::move(adUnitId)) {}

void InterstitialAd::SetEvents(InterstitialEvents events) {
    std::lock_guard lock(m_Mutex);
    m_Events = std::move(events);
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    std::lock_guard lock(m_Mutex);
    if (m_State == State::DESTROYED || m_State == State::SHOWING) {
        return;
    }
    m_State = State::LOADING;
    // A second load before the first has finished makes the first one's job stale: with
    // generations 1 and 2, the job holding 1 fails the check in FinishLoad. The weak pointer keeps
    // a queued job from prolonging the advert's life.
    const int generation = ++m_Generation;
    const bool filled = m_Core->StartLoad("interstitial", m_AdUnitId, request);
    m_Core->Post(m_Core->LoadDelaySeconds(), [weak = weak_from_this(), generation, filled] {
        if (const auto self = weak.lock()) {
            self->FinishLoad(generation, filled);
        }
    });
}

void InterstitialAd::FinishLoad(int generation, bool filled) {
    std::unique_lock lock(m_Mutex);
    if (m_State != State::LOADING || generation != m_Generation) {
        return;
    }
    m_State = filled ? State::LOADED : State::EMPTY;
    // The handlers are copied and the lock released before the call, because a handler may call
    // LoadAd or Show, which lock the same non-recursive mutex.
    const auto loaded = m_Events.loaded;
    const auto failed = m_Events.failedToLoad;
    lock.unlock();
    if (filled && loaded) {
        loaded();
    } else if (!filled && failed) {
        failed("No fill");
    }
}

bool InterstitialAd::IsLoaded() const {
    std::lock_guard lock(m_Mutex);
    return m_State == State::LOADED;
}

bool InterstitialAd::Show() {
    std::lock_guard lock(m_Mutex);
    if (m_State != State::LOADED) {
        return false;
    }
    m_State = State::SHOWING;
    const int generation = ++m_Generation;
    const std::weak_ptr<InterstitialAd> weak = weak_from_this();
    m_Core->Post(0, [weak] {
        if (const auto self = weak.lock()) {
            self->Raise(&InterstitialEvents::opening);
        }
    });
    m_Core->Post(m_Core->VideoSeconds(), [weak, generation] {
        if (const auto self = weak.lock()) {
            self->FinishShow(generation);
        }
    });
    return true;
}

void InterstitialAd::Close() {
    std::lock_guard lock(m_Mutex);
    if (m_State != State::SHOWING) {
        return;
    }
    const int generation = m_Generation;
    m_Core->Post(0, [weak = weak_from_this(), generation] {
        if (const auto self = weak.lock()) {
            self->FinishShow(generation);
        }
    });
}

// Reached both from the timer set by Show and from Close. The first to arrive changes state and
// generation, so the other returns and closed is raised once per show.
void InterstitialAd::FinishShow(int generation) {
    {
        std::lock_guard lock(m_Mutex);
        if (m_State != State::SHOWING || generation != m_Generation) {
            return;
        }
        m_State = State::EMPTY;
        ++m_Generation;
    }
    Raise(&InterstitialEvents::closed);
}

void InterstitialAd::Raise(std::function<void()> InterstitialEvents::*handler) {
    std::unique_lock lock(m_Mutex);
    if (m_State == State::DESTROYED) {
        return;
    }
    const std::function<void()> call = m_Events.*handler;
    lock.unlock();
    if (call) {
        call();
    }
}

void InterstitialAd::Destroy() {
    std::lock_guard lock(m_Mutex);
    m_State = State::DESTROYED;
    ++m_Generation;
    m_Events = {};
}

}  // namespace korvanta
