/*
 * Prepares the files and the world for the trials, and drives the game's screens with scripted
 * input. A play function puts a changed file in place with a Substitute, then runs the loading
 * code through run_with or goes_quietly, which supply gestures and catch the program's exit.
 * run_trial starts each trial from its number alone, and require turns a broken claim into an
 * abort.
 */
#include "fuzz/bench.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#ifdef FENWARROW_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

#include "match/live/formation_view.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/program.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "support/luck.h"
#include "support/paths.h"
#include "support/seeded_world.h"
#include "world/run_options.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* put_aside = ".aside";

} // namespace

Bench::Bench() {
    for (const fs::path& file : fs::directory_iterator(cd_directory())) {
        // Only top-level names with an extension are copied, and a file that is already there is
        // kept.
        if (file.has_extension()) fs::copy(file, directory, fs::copy_options::skip_existing);
    }
    text_observer = nullptr;
    load_voplyrs();
    seed_world();
}

Substitute::Substitute(std::string_view name, const File& contents) : path(name) {
    std::rename(path.c_str(), (path + put_aside).c_str());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
}

Substitute::~Substitute() {
    // If there was no file to put aside, the rename fails, and removing the substitute leaves the
    // name absent again.
    if (std::rename((path + put_aside).c_str(), path.c_str()) != 0) std::remove(path.c_str());
}

std::string click_anywhere() {
    // x gets its own statement, because the order in which arguments are evaluated is not fixed
    // and a trial must repeat its clicks.
    const int x = luck.chance(screen_width);
    return click(x, luck.chance(screen_height)).command;
}

std::string press_enter() { return "key enter"; }

std::optional<int> run_with(const Gesture& gesture, int gestures, const std::function<void()>& action) {
    host::feed_script([&, commands = 0]() mutable -> std::optional<std::string> {
        // Every gesture has a "settle" before it. One gesture gives settle, gesture, settle, end;
        // none gives settle, end.
        if (commands++ % 2 == 0) return "settle";
        return commands > 2 * gestures ? std::nullopt : std::optional(gesture());
    });
    std::optional<int> exit_code;
    try {
        action();
    } catch (const pc::ProgramExit& exit) {
        exit_code = exit.code;
    }
    // What comes next may pause and fade, but not wait.
    host::feed_script([commands = 0]() mutable { return commands++ == 0 ? std::optional("settle") : std::nullopt; });
    pc::forget_keys();
    return exit_code;
}

bool goes_quietly(int clicks, const std::function<void()>& action) {
    const std::size_t said = pc::console_log().size();
    // The exit code is dropped: a program that ends during the action still counts as quiet if it
    // printed nothing.
    run_with(click_anywhere, clicks, action);
    return pc::console_log().size() == said;
}

void require(bool holds, std::string_view claim) {
    if (holds) return;
    const std::string summary = "It does not hold that " + std::string(claim);
#ifdef FENWARROW_SANITIZE
    __sanitizer_report_error_summary(summary.c_str());
#else
    std::fprintf(stderr, "%s\n", summary.c_str());
#endif
    std::abort();
}

bool run_trial(const Reader& reader, const Trial& trial) {
    // Both sources of chance restart from the trial's number, and the mouse limits and quit flag
    // are set anew, so that these do not carry over from the trial before.
    luck = {trial.number};
    seed_chance(trial.number);
    limit_mouse_to_screen();
    quit_flag = play_on;
    return reader.play(trial.file, trial.number);
}

std::vector<File> cd_files(std::string_view folder, std::span<const std::string_view> names) {
    std::vector<File> files;
    for (const std::string_view name : names) files.push_back(cd_file((fs::path(folder) / name).string()));
    return files;
}
