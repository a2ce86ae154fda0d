/*
 * Holds the one process-wide LaunchOptions and settles who plays from the flags in it.
 */
#include "platform/launch_options.h"

#include "platform/process_state.h"

namespace korvanta {

namespace {
LaunchOptions& Stored() {
    static LaunchOptions options;
    // The static initialiser runs once, on first use, so the reset handler is registered a single
    // time; the comma expression merely yields true.
    static const bool registered = (RegisterProcessReset([] { options = LaunchOptions{}; }), true);
    (void)registered;
    return options;
}
}  // namespace

PlayerKind LaunchOptions::Player() const {
    // The order sets the precedence: autoplay beats an explicit player, which beats the default
    // chosen by headless.
    if (autoplay) return PlayerKind::BOT;
    if (player) return *player;
    return headless ? PlayerKind::SCRIPTED : PlayerKind::NONE;
}

const LaunchOptions& LaunchOptions::Current() { return Stored(); }

void LaunchOptions::SetCurrent(LaunchOptions options) { Stored() = std::move(options); }

void LaunchOptions::ResetForTests() { Stored() = LaunchOptions{}; }

}  // namespace korvanta
