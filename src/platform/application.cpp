/*
 * Keeps the quit request in one atomic flag, readable from any thread, whose first use registers
 * the process reset that clears it again.
 */
#include "platform/application.h"

#include <atomic>

#include "platform/process_state.h"

namespace korvanta {

namespace {
std::atomic<bool>& QuitRequested() {
    static std::atomic<bool> requested{false};
    static const bool registered = (RegisterProcessReset([] { requested = false; }), true);
    (void)registered;
    return requested;
}
}  // namespace

void Application::Quit() { QuitRequested() = true; }

bool Application::IsQuitRequested() { return QuitRequested(); }

}  // namespace korvanta
