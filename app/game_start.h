#pragma once

namespace korvanta {

struct LaunchOptions;

// Puts the platform services in place for a run: data folder, wall-clock offset, the game's
// random seed, the assets folder, scenes built from "Scene/<Name>" files and every module's
// component types.
void StartPlatform(const LaunchOptions& options);

// Takes the data folder for the rest of a run that saves into it (after StartPlatform).
// False, after one line on stderr naming the folder, when another korvanta holds it or
// its lock file cannot be opened for writing.
bool TakeDataFolder();

// 0 when the run's last save was written (or nothing was saved); otherwise 1, after one
// line on stderr: progress since the last good save is not on disk.
int ExitCodeAfterSaves();

}  // namespace korvanta
