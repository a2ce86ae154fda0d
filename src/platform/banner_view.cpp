/*
 * Carries a banner through load, show, click and destroy on top of a shared SDK core. LoadAd and
 * Click post work to the core, and that work later copies the handlers and calls them outside the
 * lock. One mutex guards the flags, the handlers and the load generation. The banner must be owned
 * by a shared_ptr: posted work holds only a weak reference and does nothing once the banner is
 * gone.
 */
#include "platform/banner_view.h"

#include "platform/ads_sdk_core.h"

namespace korvanta {

BannerView::BannerView(std::shared_ptr<AdsSdkCore> core, std::string adUnitId)
    : m_Core(std::move(core)), m_AdUnitId(std::move(adUnitId)) {}

void BannerView::SetEvents(BannerEvents events) {
    std::lock_guard lock(m_Mutex);
    m_Events = std::move(events);
}

// Returns a copy so that handlers run without m_Mutex held and may call back into the banner.
BannerEvents BannerView::Handlers() const {
    std::lock_guard lock(m_Mutex);
    return m_Destroyed ? BannerEvents{} : m_Events;
}

void BannerView::LoadAd(const AdRequest& request) {
    std::lock_guard lock(m_Mutex);
    if (m_Destroyed) {
        return;
    }
    // Makes older loads stale: after two quick calls m_Generation is 2, so the first result,
    // carrying 1, is dropped in FinishLoad.
    const int generation = ++m_Generation;
    const bool filled = m_Core->StartLoad("banner", m_AdUnitId, request);
    m_Core->Post(m_Core->LoadDelaySeconds(), [weak = weak_from_this(), generation, filled] {
        if (const auto self = weak.lock()) {
            self->FinishLoad(generation, filled);
        }
    });
}

void BannerView::FinishLoad(int generation, bool filled) {
    {
        // This scope must end before Handlers is called, which locks the same non-recursive mutex.
        std::lock_guard lock(m_Mutex);
        if (m_Destroyed || generation != m_Generation) {
            return;
        }
        m_Loaded = filled;
    }
    const BannerEvents events = Handlers();
    if (filled && events.loaded) {
        events.loaded();
    } else if (!filled && events.failedToLoad) {
        events.failedToLoad("No fill");
    }
}

bool BannerView::IsLoaded() const {
    std::lock_guard lock(m_Mutex);
    return m_Loaded && !m_Destroyed;
}

void BannerView::Show() {
    std::lock_guard lock(m_Mutex);
    m_Shown = true;
}

void BannerView::Hide() {
    std::lock_guard lock(m_Mutex);
    m_Shown = false;
}

bool BannerView::IsVisible() const {
    std::lock_guard lock(m_Mutex);
    return m_Loaded && m_Shown && !m_Destroyed;
}

void BannerView::Click() {
    if (!IsVisible()) {
        return;
    }
    m_Core->Post(0, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
            const BannerEvents events = self->Handlers();
            for (const auto& handler : {events.opening, events.leavingApplication, events.closed}) {
                if (handler) {
                    handler();
                }
            }
        }
    });
}

void BannerView::Destroy() {
    std::lock_guard lock(m_Mutex);
    m_Destroyed = true;
    m_Loaded = false;
    m_Events = {};
}

}  // namespace korvanta
