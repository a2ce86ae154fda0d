/*
 * Adds the balance subcommand, which prints figures for a range of levels without starting a game.
 * Balance checks the range first, then starts the platform, loads the configuration into a local
 * GameData and builds one BalanceTable from it. That table feeds each output: the optional SVG
 * chart, then either CSV or aligned text. Errors go to standard error with a nonzero exit code, so
 * standard output is left to the table.
 */
#include <iostream>
#include <string>

#include "commands.h"
#include "config/balance_chart.h"
#include "config/balance_table.h"
#include "config/game_data.h"
#include "config/kind_unlock.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/files.h"
#include "platform/launch_option_parser.h"

namespace korvanta {

namespace {

constexpr int kConfigError = 1;

// The value of an integer option, or fallback when it is absent; false for a bad value.
bool ReadLevel(const LaunchOptions& options, const std::string& name, int fallback, int& level) {
    const auto it = options.extra.find(name);
    if (it == options.extra.end()) {
        level = fallback;
        return true;
    }
    // Text that gives no number becomes 0, which the range check below refuses just like a typed
    // 0.
    level = ParseNumber<int>(it->second).value_or(0);
    return level >= 1 && level <= BalanceTable::kMaxLevel;
}

int Balance(const LaunchOptions& options) {
    int from = 1;
    int to = 100;
    // The defaults take part in the order check: --from 150 alone is refused, because --to stays
    // at 100.
    if (!ReadLevel(options, "--from", 1, from) || !ReadLevel(options, "--to", 100, to) || from > to) {
        std::cerr << "korvanta balance: --from and --to need levels 1-" << BalanceTable::kMaxLevel
                  << " with --from <= --to (try korvanta balance --help)\n";
        return CommandRegistry::kUsageError;
    }
    StartPlatform(options);
    GameData data;
    data.LoadDataTextsFromResources();
    data.Load();
    // A non-empty report ends the run here, before a table is computed from missing records.
    const std::string report = data.EmptyTableReport();
    if (!report.empty()) {
        std::cerr << "korvanta balance: " << report << "\n";
        return kConfigError;
    }
    const BalanceTable table(data, from, to);
    const auto svg = options.extra.find("--svg");
    // The chart comes before the table and does not replace it; if it cannot be written, no table
    // is printed.
    if (svg != options.extra.end()) {
        const FileResult written = Files::WriteOutput(svg->second, BalanceChart(table).ToSvg());
        if (!written.ok) {
            std::cerr << "korvanta balance: cannot write the chart " << svg->second << ": " << written.message << "\n";
            return kConfigError;
        }
    }
    if (options.extra.count("--csv") != 0) {
        std::cout << table.ToCsv();
        // Leaving here keeps the KindUnlock lines below out of the CSV, where they would not fit
        // the columns.
        return 0;
    }
    std::cout << table.ToText();
    for (const std::string& line : KindUnlock::Lines(data)) std::cout << line << "\n";
    return 0;
}

}  // namespace

void AddBalanceCommand(CommandRegistry& registry) {
    registry.Add({"balance",
                  "Prints the balance table level by level: hit points, gold, prices, damage, income.",
                  "",
                  0,
                  0,
                  {{"--from", "N", "first level of the table (default 1)"},
                   {"--to", "M", "last level of the table (default 100, at most 1000)"},
                   {"--csv", "", "comma-separated values with a header line instead of aligned columns"},
                   {"--svg", "FILE", "also draw the main curves on a log scale into an SVG file"}},
                  Balance});
}

}  // namespace korvanta
