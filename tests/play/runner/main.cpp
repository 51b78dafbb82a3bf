// fwplay SCRIPT [EXTENSION]: plays a script of tests/play/. README.md there gives the language.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "program.h"
#include "screenshot.h"
#include "script.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int most_passes = 20'000;
// No program of ours ends with this, so a sanitizer's finding cannot pass for an expected status.
constexpr int sanitizer_status = 99;

std::string extension = "Eng";
// The scratch folder that programs run in. main removes it after a success and leaves it after a
// failure, so that its files can be looked at.
fs::path directory;
std::optional<Program> program;
// Set by a start or an input, cleared by send. While it is set, the program may not have dealt
// with that input yet, so code that reads its state calls settle_input first.
bool input_pending = false;
std::optional<Screenshot> screenshot; // of the program as it stands, once somebody has asked
std::string place;

void install_game() {
    directory = make_scratch_directory();
    fs::copy(cd_directory() / "common", directory);
    const fs::path own_teams = cd_directory() / "teams" / ("soccer." + extension);
    fs::copy(fs::exists(own_teams) ? own_teams : cd_directory() / "teams/soccer.Eng", directory / "soccer.dat");
}

// Makes the directory a CD whose games are the headless ones, with the hard disk in its folder "hd".
void insert_cd() {
    for (const fs::path& file : fs::directory_iterator(cd_directory())) {
        // The folder "exes" is replaced by the headless programs. Skipping what exists keeps files
        // that a script has put there and lets fwlaunch be started twice.
        fs::copy(file.filename() == "exes" ? headless_directory() : file, directory / file.filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    }
    fs::create_directory(directory / "hd");
    setenv("FENWARROW_DRIVE_C", (directory / "hd").c_str(), 1);
    setenv("FENWARROW_DRIVE_D", directory.c_str(), 1);
    unsetenv("COMSPEC");
}

void require_no_crash() {
    const int status = program ? program->exit_status().value_or(0) : 0;
    // 127 comes from Program when it cannot run the file, and 128 plus a signal's number from a
    // killed program, such as 139 for signal 11. 255 counts as an ordinary status.
    if (status == sanitizer_status || (status >= 127 && status < 255))
        throw std::runtime_error("the program crashed with status " + std::to_string(status));
}

void send(const std::string& command) {
    if (!program) throw std::runtime_error("no program has been started");
    if (program->exit_status()) throw std::runtime_error("the program has ended");
    // A command may change the screen, so the stored shot is dropped before it goes out.
    screenshot.reset();
    input_pending = false;
    program->send(command);
    require_no_crash();
}

void settle_input() {
    if (input_pending) send("settle");
}

// Settles the input before it, so that the program takes them one at a time, and leaves its own
// settling to whatever comes next.
void give_input(const std::string& command) {
    settle_input();
    send(command);
    input_pending = true;
}

// Closes the program and looks at its status, so a crash on the way out fails the script too. The
// program variable stays set, so the exit status can still be asked for.
void stop_program() {
    if (program) program->close_window();
    require_no_crash();
}

void start(std::string line) {
    stop_program();
    const std::string name = take_word(line);
    if (name == "fwlaunch") insert_cd();
    std::vector<std::string> arguments{headless_directory() / (name == "game" ? "fenwgame." + extension : name)};
    while (!line.empty()) arguments.push_back(take_word(line));
    program.emplace(directory, arguments);
    // The next condition settles the start first, and that also drops a shot of the program
    // before.
    input_pending = true;
}

std::optional<Spot> look_for(const std::string& text) {
    settle_input();
    if (program->exit_status()) return std::nullopt;
    if (!screenshot) {
        send("shot " + (directory / "screen.png").string());
        // Stored after send, which clears it. Further text conditions reuse it until the next
        // command.
        screenshot = read_screenshot(directory / "screen.png");
    }
    return find_text(*screenshot, text);
}

void click_on(const std::string& text) {
    const std::optional<Spot> spot = look_for(text);
    if (!spot) throw std::runtime_error("the screen does not show " + text);
    give_input("click " + std::to_string(spot->x) + " " + std::to_string(spot->y));
}

bool is_copy(std::string names) {
    const auto contents = [](const fs::path& file) {
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    };
    const std::string bytes = contents(directory / take_word(names));
    // Missing files read as empty, so two of them do not pass for copies.
    return !bytes.empty() && bytes == contents(directory / names);
}

bool holds(std::string condition) {
    // Splits at the first bar before anything else, so "not text A | file B" means (not text A) or
    // (file B). The right half is not tried if the left one holds.
    if (const auto bar = condition.find(" | "); bar != std::string::npos)
        return holds(condition.substr(0, bar)) || holds(condition.substr(bar + 3));
    if (!program) throw std::runtime_error("no program has been started");
    settle_input();
    const std::string kind = take_word(condition);
    if (kind == "not") return !holds(condition);
    if (kind == "picture") return program->file_opened_last() == condition;
    if (kind == "text") return look_for(condition).has_value();
    if (kind == "console") return program->console_text().find(condition) != std::string::npos;
    if (kind == "prompt") return program->console_text().ends_with(condition + ' ');
    if (kind == "file") return fs::exists(directory / condition);
    if (kind == "copy") return is_copy(condition);
    if (kind == "ended") return program->exit_status().has_value();
    // A program still running has no status, which equals no number.
    if (kind == "exit") return program->exit_status() == std::stoi(condition);
    throw std::runtime_error("no such condition: " + kind);
}

void play(const std::vector<Step>& steps);

void play_until(const Step& step) {
    for (int passes = 0; !holds(step.argument); ++passes) {
        play(step.body);
        // The body has moved the place on, but the condition belongs to the line of the loop.
        place = step.place;
        // Tested after the body, so the body runs 20,001 times before the loop is given up.
        if (passes == most_passes) throw std::runtime_error("this loop does not end");
    }
}

void play_input(const Step& step) { give_input(step.verb + " " + step.argument); }

// Sent without settling first: send clears the pending mark, so time run after a key takes the
// place of a settle.
void play_time(const Step& step) { send(step.verb == "run" ? "run " + step.argument : step.verb); }

void play_expect(const Step& step) {
    if (!holds(step.argument)) throw std::runtime_error("expected " + step.argument);
}

void play_repeat(const Step& step) {
    for (int left = std::stoi(step.argument); left > 0; --left) play(step.body);
}

void play_shot(const Step& step) {
    settle_input();
    // Made absolute because the program runs in the scratch folder, where a relative path would
    // end up.
    send("shot " + fs::absolute(step.argument).string());
}

void play_set(const Step& step) {
    std::string value = step.argument;
    const std::string name = take_word(value);
    // Changes the runner's own environment, which reaches programs started later but not one
    // already running.
    setenv(name.c_str(), value.c_str(), 1);
}

void play_copy(const Step& step) {
    std::string target = step.argument;
    const std::string source = take_word(target);
    fs::copy(cd_directory() / source, directory / target, fs::copy_options::overwrite_existing);
}

void play_folder(const Step& step) {
    if (!fs::create_directory(directory / step.argument)) throw std::runtime_error(step.argument + " is there already");
}

void play_remove(const Step& step) {
    if (!fs::remove(directory / step.argument)) throw std::runtime_error("there is no " + step.argument);
}

const std::map<std::string, void (*)(const Step&)> verbs{
    {"start", [](const Step& step) { start(step.argument); }},
    {"set", play_set},
    {"copy", play_copy},
    {"folder", play_folder},
    {"remove", play_remove},
    {"move", play_input},
    {"click", play_input},
    {"rclick", play_input},
    {"key", play_input},
    {"type", play_input},
    {"click-on", [](const Step& step) { click_on(step.argument); }},
    {"run", play_time},
    {"settle", play_time},
    {"shot", play_shot},
    {"expect", play_expect},
    {"if", [](const Step& step) { play(holds(step.argument) ? step.body : step.otherwise); }},
    {"until", play_until},
    {"repeat", play_repeat},
    {"include", [](const Step& step) { play(step.body); }},
};

void play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        place = step.place;
        // A verb is looked up when its step is reached, not when the script is read.
        const auto verb = verbs.find(step.verb);
        if (verb == verbs.end()) throw std::runtime_error("no such verb: " + step.verb);
        verb->second(step);
    }
}

void report_failure(const std::exception& failure) {
    std::printf("%s: %s\n", place.c_str(), failure.what());
    if (!program) return;
    // Goes to Program directly, because the send above throws once the program has ended, while
    // Program::send just returns.
    program->send("shot " + (directory / "failure.png").string());
    std::printf("file opened last: %s\nconsole:\n%s\nleft behind: %s\n", program->file_opened_last().c_str(),
                program->console_text().c_str(), directory.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::puts("usage: fwplay SCRIPT [EXTENSION]");
        return EXIT_FAILURE;
    }
    if (argc > 2) extension = argv[2];
    const std::string options = "exitcode=" + std::to_string(sanitizer_status);
    // Set before the first start, since a program inherits the environment as it is then.
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    setenv("UBSAN_OPTIONS", (options + ":print_stacktrace=1").c_str(), 1);
    try {
        const std::vector<Step> script = read_script(argv[1]);
        install_game();
        play(script);
        settle_input();
        stop_program();
    } catch (const std::exception& failure) {
        report_failure(failure);
        return EXIT_FAILURE;
    }
    fs::remove_all(directory);
}
