#pragma once

#include <functional>

namespace korvanta {

// A save throttle: a save runs at most once per maxCooldown seconds; one asked for during
// the cooldown is owed (debt) and runs when the cooldown is over. The debt starts at 1, so
// the first tick after start-up saves.
class SavingMachine {
public:
    float cooldown = 0.0f;
    float maxCooldown = 5.0f;
    std::function<void()> saveFunction;
    int debt = 1;

    void Setup(float maxSaveCooldown, std::function<void()> function);
    // Every frame.
    void Update(float deltaTime);
    void Save();
    void ForceSave();
    bool IsReady() const { return cooldown <= 0.0f; }

private:
    void Run();
};

}  // namespace korvanta
