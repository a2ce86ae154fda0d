#pragma once

#include <functional>
#include <mutex>

namespace korvanta {

// The simulated social login SDK. The game only initialises it, tells it the app was
// activated, and follows its hide/show calls: while the SDK's own screen covers the game it
// calls onHideGame(false), and onHideGame(true) when the game is shown again (the game sets
// its time scale to 0 and back to 1). No login happens and no data leaves the game.
// Callbacks run on the thread that made the call, the main loop.
class SocialLoginSdk {
public:
    static SocialLoginSdk& Shared();

    // Completes at once; a second call only reports success again.
    void Initialize(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
    bool IsInitialized() const;
    // Ignored (false) before initialisation.
    bool ActivateApp();
    int ActivationCount() const;

    // The SDK's own screen opens over the game, or closes again.
    void ShowOverlay();
    void HideOverlay();

    static void ResetForTests();

private:
    void TellGame(bool isGameShown);

    mutable std::mutex m_Mutex;
    bool m_Initialized = false;
    bool m_OverlayShown = false;
    int m_Activations = 0;
    std::function<void(bool)> m_OnHideGame;
};

}  // namespace korvanta
