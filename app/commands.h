#pragma once

#include <string>

namespace korvanta {

class CommandRegistry;
struct LaunchOptions;

// One function a subcommand, each in its own file.
void AddPlayCommand(CommandRegistry& registry);
void AddBalanceCommand(CommandRegistry& registry);
void AddCheckAssetsCommand(CommandRegistry& registry);
void AddNotificationsCommand(CommandRegistry& registry);
void AddSaveShowCommand(CommandRegistry& registry);
void AddSaveImportCommand(CommandRegistry& registry);
void AddSweepCommand(CommandRegistry& registry);

// The play command's --gallery: a picture of every screen, popup and world's board in DIR.
int RunGallery(const LaunchOptions& options, const std::string& dir);

}  // namespace korvanta
