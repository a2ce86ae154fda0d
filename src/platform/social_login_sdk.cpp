/*
 * Simulates the SDK with a few flags, a counter and one stored callback. Initialize has to come
 * first: until then activations are refused and overlay changes are not reported. The instance's
 * state is read and changed under m_Mutex, while callbacks run after it is released.
 */
#include "platform/social_login_sdk.h"

#include <memory>

#include "platform/process_state.h"

namespace korvanta {
namespace {

std::mutex g_SharedMutex;
std::unique_ptr<SocialLoginSdk> g_Shared;

}  // namespace

SocialLoginSdk& SocialLoginSdk::Shared() {
    static const bool registered = (RegisterProcessReset([] { SocialLoginSdk::ResetForTests(); }), true);
    (void)registered;
    std::lock_guard lock(g_SharedMutex);
    if (!g_Shared) {
        g_Shared = std::make_unique<SocialLoginSdk>();
    }
    return *g_Shared;
}

void SocialLoginSdk::ResetForTests() {
    std::lock_guard lock(g_SharedMutex);
    g_Shared.reset();
}

void SocialLoginSdk::Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    {
        std::lock_guard lock(m_Mutex);
        // The first call's onHideGame stays for good; one passed later is dropped, though that
        // call's onInitComplete still runs.
        if (!m_Initialized) {
            m_Initialized = true;
            m_OnHideGame = std::move(onHideGame);
        }
    }
    if (onInitComplete) {
        onInitComplete();
    }
}

bool SocialLoginSdk::IsInitialized() const {
    std::lock_guard lock(m_Mutex);
    return m_Initialized;
}

bool SocialLoginSdk::ActivateApp() {
    std::lock_guard lock(m_Mutex);
    if (!m_Initialized) {
        return false;
    }
    ++m_Activations;
    return true;
}

int SocialLoginSdk::ActivationCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Activations;
}

void SocialLoginSdk::ShowOverlay() {
    TellGame(false);
}

void SocialLoginSdk::HideOverlay() {
    TellGame(true);
}

// Two ShowOverlay calls in a row give one onHideGame(false), and a HideOverlay with no overlay
// open gives none.
void SocialLoginSdk::TellGame(bool isGameShown) {
    std::function<void(bool)> onHideGame;
    {
        std::lock_guard lock(m_Mutex);
        // Only a change is reported, and only once initialised.
        if (!m_Initialized || m_OverlayShown == !isGameShown) {
            return;
        }
        m_OverlayShown = !isGameShown;
        // Copied so it can run outside the lock: std::mutex is not recursive, and a callback that
        // calls back into this object would otherwise block forever.
        onHideGame = m_OnHideGame;
    }
    if (onHideGame) {
        onHideGame(isGameShown);
    }
}

}  // namespace korvanta
