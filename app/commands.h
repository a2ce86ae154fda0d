#pragma once

namespace korvanta {

class CommandRegistry;

// One function a subcommand, each in its own file.
void AddPlayCommand(CommandRegistry& registry);
void AddBalanceCommand(CommandRegistry& registry);
void AddCheckAssetsCommand(CommandRegistry& registry);
void AddNotificationsCommand(CommandRegistry& registry);
void AddSaveShowCommand(CommandRegistry& registry);
void AddSaveImportCommand(CommandRegistry& registry);

}  // namespace korvanta
