#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace velmora::desktop {

/// The body of a `main`: reads the command line and runs. Any failure is one line on standard error.
template <class Run>
int runProgram(CLI::App& commandLine, int argc, char** argv, Run run) {
    try {
        commandLine.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", commandLine.get_name().c_str(), failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace velmora::desktop
