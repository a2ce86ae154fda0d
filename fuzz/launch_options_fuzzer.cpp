// The command line: the input split at line breaks into arguments.
#include "fuzz_setup.h"
#include "platform/launch_option_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg.push_back(static_cast<char>(data[i]));
        }
    }
    // The last argument needs no line break after it, so the list is never empty: "a\nb" gives "a"
    // and "b", "a\n" gives "a" and "", and no input gives one empty argument.
    args.push_back(arg);
    const korvanta::LaunchOptionParser parser({{"--out", "FILE", "where to write"}, {"--all", "", "every one"}});
    (void)parser.Parse(args);
    return 0;
}
