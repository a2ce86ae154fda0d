/*
 * Spaces saves out with a countdown that Update runs down; Save either runs at once or leaves a
 * debt for Update to pay, and each save passes through Run, which restarts the countdown.
 */
#include "profile/saving_machine.h"

#include <utility>

namespace korvanta {

void SavingMachine::Setup(float maxSaveCooldown, std::function<void()> function) {
    maxCooldown = maxSaveCooldown;
    saveFunction = std::move(function);
    cooldown = 0.0f;
}

void SavingMachine::Update(float deltaTime) {
    if (cooldown > 0.0f) cooldown -= deltaTime;
    if (cooldown <= 0.0f && debt == 1) {
        debt = 0;
        Run();
    }
}

void SavingMachine::Save() {
    if (cooldown <= 0.0f) {
        Run();
    } else {
        // A flag rather than a count: three calls during one cooldown lead to a single save.
        debt = 1;
    }
}

void SavingMachine::ForceSave() {
    if (saveFunction) Run();
}

void SavingMachine::Run() {
    cooldown = maxCooldown;
    if (saveFunction) saveFunction();
}

}  // namespace korvanta
