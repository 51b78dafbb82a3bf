/*
 * Puts the process back to the directory and environment it was launched with, and then restarts
 * the host, the machine, the language, the game and the launcher in turn.
 */
#include "support/fresh_start.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/headless/headless.h"
#include "language/language.h"
#include "launcher/restart.h"
#include "pc/program.h"
#include "season/restart.h"

namespace {

struct Surroundings {
    std::filesystem::path directory = std::filesystem::current_path();
    std::vector<std::string> environment;

    Surroundings() {
        for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    }
};

// Taken before main, while nothing has changed them.
const Surroundings started_in;

void restore_surroundings() {
    std::filesystem::current_path(started_in.directory);
    // Setting the old variables alone would leave those added since.
    clearenv();
    for (const std::string& variable : started_in.environment) {
        // The first equals sign parts the name from the value: A=b=c gives A and b=c.
        const auto equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
}

} // namespace

void start_afresh() {
    restore_surroundings();
    host::restart();
    pc::restart_machine();
    use_language(linked_language);
    restart_game();
    fwinst::restart_launcher();
}
