/*
 * Runs a command line in one of three ways: through the interpreter that COMSPEC names, as a
 * built-in copy, or as a program started directly. Both ways of starting a program end in
 * run_native(), which spawns the child, and wait_for(), which turns its end into a status. A copy
 * expands its pattern and then writes each file under a temporary name before renaming it. While a
 * child runs, running_program tells the signal handlers where to pass ending signals on.
 */
#include "pc/commands.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <vector>

#include <fnmatch.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/host.h"
#include "pc/console.h"
#include "pc/drives.h"
#include "pc/files.h"
#include "pc/program.h"
#include "pc/timer.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

constexpr int copy_failed_status = 1;
constexpr int bad_command_status = 127;
constexpr int signalled_status = 128;
constexpr std::array ending_signals{SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t running_program = 0;

// Runs of spaces count as one separator, and quotes have no special meaning.
Words split_into_words(std::string_view text) {
    Words words;
    for (auto start = text.find_first_not_of(' '); start != std::string_view::npos;
         start = text.find_first_not_of(' ')) {
        text.remove_prefix(start);
        text.remove_prefix(words.emplace_back(text.substr(0, text.find(' '))).size());
    }
    return words;
}

// The length of a name's drive and directories.
std::size_t directory_length(std::string_view name) { return name.find_last_of(":\\/") + 1; }

// The names, without their directory, of the files that match a pattern.
Words matching_files(const std::string& directory, const std::string& pattern) {
    // A plain name is returned without a look at the disk, so a missing file fails later in
    // copy_whole(), which lets copy() report it by name.
    if (pattern.find_first_of("*?") == std::string::npos) return {pattern};
    Words names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(native_path(directory + "."), error)) {
        const std::string name = entry.path().filename();
        // A name without an extension has an empty one.
        const std::string dotted = entry.path().has_extension() ? name : name + ".";
        const auto matches = [&](const std::string& text) {
            return fnmatch(pattern.c_str(), text.c_str(), FNM_CASEFOLD) == 0;
        };
        // Thus "*.*" also finds README, through "README.".
        if (!entry.is_directory(error) && (matches(name) || matches(dotted))) names.push_back(name);
    }
    // A directory is listed in no particular order; sorting fixes which files have been copied
    // when one fails.
    std::ranges::sort(names);
    return names;
}

bool pass_on_right_to_run(const std::string& source, const std::string& target) {
    constexpr auto right_to_run = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    std::error_code error;
    const fs::perms rights = fs::status(native_path(source), error).permissions() & right_to_run;
    if (!error && rights != fs::perms::none) fs::permissions(native_path(target), rights, fs::perm_options::add, error);
    return !error;
}

bool copy_whole(const std::string& source, const std::string& target) {
    File from = open_file(source);
    const std::vector<std::uint8_t> bytes = from.read_rest();
    // A short read counts as a failure, before anything has been created.
    if (!from || bytes.size() != from.length()) return false;

    const std::string unfinished = target + ".$$$";
    File to = create_file(unfinished);
    // The order matters: the data is synced and the file closed before the rename, so an existing
    // target stays untouched until its replacement is complete.
    if (to.write(bytes) && to.sync() && to.close() && pass_on_right_to_run(source, unfinished) &&
        rename_file(unfinished, target)) {
        return true;
    }
    remove_file(unfinished);
    return false;
}

std::string target_for(const std::string& target, const std::string& name) {
    // A target ending in a colon or slash takes the name directly, as "B:" and "A.DAT" give
    // "B:A.DAT". An existing directory "SAVE" needs the separator: "SAVE\A.DAT".
    if (directory_length(target) == target.size()) return target + name;
    std::error_code error;
    return fs::is_directory(native_path(target), error) ? target + "\\" + name : target;
}

CommandResult copy(const std::string& source, const std::string& target) {
    const std::string directory = source.substr(0, directory_length(source));
    const Words names = matching_files(directory, source.substr(directory.size()));
    if (names.empty()) return {copy_failed_status, source};
    for (const std::string& name : names) {
        if (!copy_whole(directory + name, target_for(target, name))) return {copy_failed_status, directory + name};
    }
    return {};
}

CommandResult bad_command() {
    print_line("Bad command or file name");
    return {bad_command_status, {}};
}

// Whoever tells us to end while we wait means the program that we wait for.
int wait_for(pid_t program) {
    // Set before the handlers are installed, since kill() with process 0 would signal our own
    // process group.
    running_program = program;
    std::array<void (*)(int), ending_signals.size()> handlers{};
    std::ranges::transform(ending_signals, handlers.begin(), [](int signal) {
        return std::signal(signal, [](int received) { kill(running_program, received); });
    });
    int outcome = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(program, &outcome, 0);
    } while (ended < 0 && errno == EINTR);
    for (std::size_t i = 0; i < handlers.size(); ++i) std::signal(ending_signals[i], handlers[i]);
    if (ended < 0) return bad_command_status;
    // A child that exits with 3 gives 3, and one ended by signal 15 gives 128 + 15 = 143.
    return WIFEXITED(outcome) ? WEXITSTATUS(outcome) : signalled_status + WTERMSIG(outcome);
}

// The first word is a program of the real machine. It starts in our current directory, and sees our drives.
CommandResult run_native(Words words) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of words, which must stay unchanged until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    export_drives();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes directory; our own process stays where it is.
    posix_spawn_file_actions_addchdir_np(&actions, native_path(".").c_str());
    pid_t program = 0;
    const int error = posix_spawnp(&program, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? CommandResult{wait_for(program), {}} : bad_command();
}

CommandResult run_program(Words words) {
    const std::string& name = words.front();
    std::error_code error;
    const fs::path program = native_path(fs::path(name).has_extension() ? name : name + ".exe");
    if (!fs::is_regular_file(program, error)) return bad_command();
    // The path must be absolute, because the child changes directory before it starts, and a bare
    // name would be looked for along PATH instead.
    words.front() = fs::absolute(program, error);
    return run_native(words);
}

} // namespace

CommandResult run_command(std::string_view command) {
    const Words words = split_into_words(command);
    if (words.empty()) return {};
    const bool is_copy = strcasecmp(words.front().c_str(), "copy") == 0;

    delay(0); // shows what has been printed so far
    // A copy keeps the window, even if COMSPEC hands it to another interpreter.
    if (!is_copy) host::close_window();

    const std::string interpreter = get_environment("COMSPEC").value_or("");
    if (!interpreter.empty()) {
        // A path is meant from where we were started; a bare name is looked for along PATH.
        const bool is_path = interpreter.find('/') != std::string::npos;
        // The interpreter receives the command unsplit, with its spacing as typed.
        return run_native({is_path ? fs::absolute(interpreter).string() : interpreter, std::string(command)});
    }
    if (!is_copy) return run_program(words);
    return words.size() == 3 ? copy(words[1], words[2]) : bad_command();
}

} // namespace pc
