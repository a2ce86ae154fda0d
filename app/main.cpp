/*
 * Registers the program's commands and lets the registry run the one the arguments ask for; its
 * result is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "platform/command_registry.h"

int main(int argc, char** argv) {
    korvanta::CommandRegistry registry;
    korvanta::AddPlayCommand(registry);
    korvanta::AddBalanceCommand(registry);
    korvanta::AddCheckAssetsCommand(registry);
    korvanta::AddNotificationsCommand(registry);
    korvanta::AddSaveShowCommand(registry);
    korvanta::AddSaveImportCommand(registry);
    korvanta::AddSweepCommand(registry);
    // The program name is dropped, so the registry sees only the arguments.
    return registry.Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
