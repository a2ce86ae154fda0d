#pragma once

#include "platform/component.h"

namespace korvanta {

// The game controller. For now only its pause flag, the game's one pause: while it is set,
// state machines do not step. The controller's start-up order and wave outcomes come later.
class GameManager : public Behaviour {
public:
    // The controller of the scene, nullptr when there is none.
    static GameManager* Instance() { return s_Instance; }

    bool bPauseGame = false;

    bool IsPauseGame() const { return bPauseGame; }
    void PauseGame() { bPauseGame = true; }
    void ResumeGame() { bPauseGame = false; }

    void OnCreated() override;
    ~GameManager() override;

    // Forgets the controller.
    static void ResetForTests() { s_Instance = nullptr; }

private:
    static GameManager* s_Instance;
};

}  // namespace korvanta
