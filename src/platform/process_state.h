#pragma once

#include <functional>

namespace korvanta {

// Registers a function that puts one piece of process-wide state (a static Instance, a
// cache, a counter) back to its starting point. A module registers once, on first use of
// its state; the registration lasts for the whole process and the function runs on every
// ResetAllProcessState(), after the engine's own state has been cleared.
//
//     Foo& Foo::Instance() {
//         static Foo foo;
//         static const bool registered = (RegisterProcessReset([] { foo = Foo(); }), true);
//         (void)registered;
//         return foo;
//     }
void RegisterProcessReset(std::function<void()> reset);

// Puts every process-wide state back to its starting point: destroys all objects of all
// scenes without any life-cycle call (their routines end), unloads the scenes, forgets
// pending destructions, the frame clock, input, the instance id counter, and then runs
// every registered reset in registration order. The test main calls it before each test.
// Frame systems (engine.h) and the component registry stay: they are configuration.
void ResetAllProcessState();

}  // namespace korvanta
