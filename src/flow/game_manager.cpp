#include "flow/game_manager.h"

#include "platform/process_state.h"

namespace korvanta {

GameManager* GameManager::s_Instance = nullptr;

namespace {
// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { GameManager::ResetForTests(); }), true);
}  // namespace

void GameManager::OnCreated() {
    s_Instance = this;
}

GameManager::~GameManager() {
    if (s_Instance == this) s_Instance = nullptr;
}

}  // namespace korvanta
