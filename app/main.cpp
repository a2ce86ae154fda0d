#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "platform/command_registry.h"

int main(int argc, char** argv) {
    // A reader that goes away (korvanta ... | head -1) fails the next write instead of
    // killing the game before it saves; the run then ends as a quit.
    std::signal(SIGPIPE, SIG_IGN);
    korvanta::CommandRegistry registry;
    korvanta::AddPlayCommand(registry);
    korvanta::AddBalanceCommand(registry);
    korvanta::AddCheckAssetsCommand(registry);
    korvanta::AddNotificationsCommand(registry);
    korvanta::AddSaveShowCommand(registry);
    korvanta::AddSaveImportCommand(registry);
    korvanta::AddSweepCommand(registry);
    return registry.Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
