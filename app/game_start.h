#pragma once

namespace korvanta {

struct LaunchOptions;

// Puts the platform services in place for a run: data folder, wall-clock offset, the game's
// random seed, the assets folder, scenes built from "Scene/<Name>" files and every module's
// component types.
void StartPlatform(const LaunchOptions& options);

}  // namespace korvanta
