#pragma once

namespace korvanta {

class CommandRegistry;

// One function a subcommand, each in its own file.
void AddPlayCommand(CommandRegistry& registry);
void AddBalanceCommand(CommandRegistry& registry);
void AddCheckAssetsCommand(CommandRegistry& registry);

}  // namespace korvanta
