/*
 * Feeds text commands to a driver that is made on first use. run stops at the first failing
 * command, while fails only reports it; restart drops the driver, so that the next use makes one
 * from the same options.
 */
#include "support/scenario.h"

#include <stdexcept>

#include "drive/commands.h"

namespace velmora::testing {

Scenario::Scenario() {
    options.assets = assetsDir();
    options.dataDir = folder_.path();
}

std::string Scenario::run(std::string_view script) {
    drive::Answer answer;
    while (script.find_first_not_of(" \n;") != std::string_view::npos) {
        const std::string_view command = script.substr(0, script.find_first_of("\n;"));
        // The last command has no divider after it, so the cut is capped at what is left of the
        // script.
        script.remove_prefix(std::min(command.size() + 1, script.size()));
        answer = drive::execute(driver(), command);
        if (answer.failed) throw std::runtime_error(std::string(command) + " -> " + answer.line);
    }
    return answer.line;
}

bool Scenario::fails(std::string_view command) {
    return drive::execute(driver(), command).failed;
}

double Scenario::number(std::string_view path) {
    const std::string text = get(path);
    return text.empty() ? notANumber : numberOf(text);
}

void Scenario::restart(double secondsAway) {
    constexpr double millisecondsPerSecond = 1000;
    driver().game().close();
    // Read from the old driver's clock, so this must come before the reset; 2 seconds away add
    // 2000.
    options.startTime = driver().clock().now() + secondsAway * millisecondsPerSecond;
    driver_.reset();
}

drive::Driver& Scenario::driver() {
    return driver_ ? *driver_ : driver_.emplace(options);
}

}  // namespace velmora::testing
