/*
 * Maps layer names to drawing positions through one fixed list, and remembers which unknown names
 * were already logged until a reset clears them.
 */
#include "platform/sorting_layers.h"

#include <array>
#include <set>
#include <string>

#include "platform/log.h"
#include "platform/process_state.h"

namespace korvanta {

namespace {

// The index is the drawing order, so "Road" gives 2. Inserting or moving a name shifts the layers
// behind it, and "Default" must stay first because unknown names fall back to 0.
constexpr std::array<std::string_view, 9> kLayers{"Default", "Board",  "Road",   "GunPackage", "Gun",
                                                  "Enemy",   "Bullet", "Effect", "UI"};

std::set<std::string, std::less<>>& LoggedNames() {
    static std::set<std::string, std::less<>> names;
    static const bool registered = (RegisterProcessReset([] { names.clear(); }), true);
    (void)registered;
    return names;
}

}  // namespace

int SortingLayers::Order(std::string_view name) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == name) return static_cast<int>(i);
    }
    // emplace reports true only when the name was not yet in the set.
    if (LoggedNames().emplace(name).second) Log::Warn("Unknown sorting layer " + std::string(name) + ", drawn as Default");
    return 0;
}

bool SortingLayers::IsKnown(std::string_view name) {
    for (std::string_view layer : kLayers) {
        if (layer == name) return true;
    }
    return false;
}

void SortingLayers::ResetForTests() { LoggedNames().clear(); }

}  // namespace korvanta
