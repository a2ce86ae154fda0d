#include "platform/launch_options.h"

namespace korvanta {

namespace {
LaunchOptions& Stored() {
    static LaunchOptions options;
    return options;
}
}  // namespace

const LaunchOptions& LaunchOptions::Current() { return Stored(); }

void LaunchOptions::SetCurrent(LaunchOptions options) { Stored() = std::move(options); }

void LaunchOptions::ResetForTests() { Stored() = LaunchOptions{}; }

}  // namespace korvanta
