/*
 * Splits fuzz input into lines and gives them to the command line parser as its arguments.
 */
#include "FuzzTargets.h"

#include "app/CommandLine.h"

#include <string>

namespace fuzz {

namespace {

// Arguments are the input's lines.
void cmdline(std::string_view input) {
    std::vector<std::string> args;
    std::size_t start = 0;
    // Runs one past the end to add the last line too; empty input gives one empty argument.
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\n') {
            args.emplace_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    app::parseCommandLine(args);
}

} // namespace

Target commandLineTarget() {
    return {"cmdline", cmdline};
}

} // namespace fuzz
