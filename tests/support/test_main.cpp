#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/launch_options.h"
#include "platform/process_state.h"
#include "platform/resources.h"

namespace {

// Every test starts from a fresh process: no objects, scenes, instances or clocks left over
// from the test before.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { korvanta::ResetAllProcessState(); }
};

// The tests read the shipped assets: they look where the game does, then in the source tree,
// and hand the folder found to every test through $KORVANTA_ASSETS. False when there is none.
bool FindAssets() {
    const char* given = std::getenv("KORVANTA_ASSETS");
    if (given != nullptr && *given != '\0') return true;
    std::error_code ec;
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    std::vector<std::string> candidates = korvanta::Resources::RootCandidates(korvanta::LaunchOptions{}, executable);
    candidates.push_back(std::string(KORVANTA_SOURCE_DIR) + "/assets");
    std::string looked;
    for (const std::string& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, ec)) return ::setenv("KORVANTA_ASSETS", candidate.c_str(), 1) == 0;
        looked += (looked.empty() ? "" : ", ") + candidate;
    }
    std::fprintf(stderr, "korvanta tests: no assets folder (looked at %s); set KORVANTA_ASSETS\n", looked.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!FindAssets()) return 1;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);
    const int result = RUN_ALL_TESTS();
    // The last test's SDK threads stop here, not while the process exits.
    korvanta::ResetAllProcessState();
    return result;
}
