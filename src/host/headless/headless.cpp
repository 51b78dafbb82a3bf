/*
 * Runs the program on a simulated clock that moves only when the program sleeps, polls or waits.
 * At those points commands are taken from a script, the environment or standard input. Mouse and
 * key commands fill the hand, whose events reach the program one by one through look_for_input()
 * and next_event(). A run or settle command lets the program go on, and its answer is held back
 * until it is over. Once an end status is set, no more commands are read and the clock stands
 * still.
 */
#include "host/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include "host/headless/hand.h"
#include "host/headless/recorder.h"

namespace host {
namespace {

constexpr std::chrono::milliseconds click_time{80};
// Every call costs a little of the program's time, so that a loop which watches the clock comes to its end.
constexpr Time call_time{10};
constexpr int bad_script_status = 2;
constexpr const char* handed_over_command = "FENWARROW_COMMAND_IN_HAND";

const std::map<std::string_view, int> named_keys{
    {"enter", '\r'},    {"backspace", '\b'}, {"space", ' '},        {"f1", key_f1},         {"f2", key_f2},
    {"f3", key_f3},     {"up", key_up},      {"down", key_down},    {"left", key_left},     {"right", key_right},
    {"home", key_home}, {"end", key_end},    {"pgup", key_page_up}, {"pgdn", key_page_down}};

// The state is reading only while a command is carried out. Running ends at run_end, settling when
// the program waits and no input is left.
enum class State { wants_command, reading, settling, running };

Frame (*monitor)() = nullptr;
ScriptSource script;
State state = State::wants_command;
Time clock{};
Time run_end{};
Hand hand;
std::optional<Event> arrived;
std::optional<int> status;
std::string last_file;

// What is not read ahead is still there for a program that this one starts.
[[maybe_unused]] const bool input_unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0) == 0;

std::optional<std::string> next_command() {
    if (script) return script();
    if (const char* in_hand = std::getenv(handed_over_command)) {
        std::string command = in_hand;
        // Removed, so that it is carried out only once and later commands come from standard
        // input.
        unsetenv(handed_over_command);
        return command;
    }
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return line;
}

void answer() {
    if (!script) std::cout << "= " << clock / std::chrono::milliseconds(1) << ' ' << last_file << std::endl;
    state = State::wants_command;
}

void queue_key(int code) { hand.give({.kind = Event::key, .code = code}); }

bool obey_mouse(const std::string& verb, const std::string& argument) {
    std::istringstream numbers(argument);
    int x = 0;
    int y = 0;
    if (!(numbers >> x >> y)) return false;
    if (verb == "move") {
        hand.move(x, y);
    } else {
        hand.click(x, y, verb == "click" ? left_button : right_button, click_time);
    }
    return true;
}

bool obey_type(const std::string& text) {
    for (const unsigned char character : text) queue_key(character);
    return true;
}

bool obey_key(const std::string& name) {
    if (name.size() == 1) return obey_type(name);
    if (!named_keys.contains(name)) return false;
    queue_key(named_keys.at(name));
    return true;
}

bool obey_run(const std::string& argument) {
    int milliseconds = 0;
    if (!(std::istringstream(argument) >> milliseconds) || milliseconds < 0) return false;
    run_end = clock + std::chrono::milliseconds(milliseconds);
    state = State::running;
    return true;
}

bool obey(const std::string& line) {
    const std::string verb = line.substr(0, line.find(' '));
    // A verb without an argument reaches the end of the line; the min() keeps substr() from
    // starting beyond it.
    const std::string argument = line.substr(std::min(verb.size() + 1, line.size()));

    if (verb == "move" || verb == "click" || verb == "rclick") return obey_mouse(verb, argument);
    if (verb == "key") return obey_key(argument);
    if (verb == "type") return obey_type(argument);
    if (verb == "run") return obey_run(argument);
    if (verb == "shot") return write_png(monitor_frame(), argument);
    if (verb == "settle") state = State::settling;
    // An unknown verb leaves the state at reading and so fails here.
    return state == State::settling;
}

// Up to a command that needs the program to run.
void obey_commands() {
    while (state == State::wants_command && !status) {
        // Set before the command, so that a run or settle shows afterwards by having changed it;
        // the others are answered at once.
        state = State::reading;
        const std::optional<std::string> line = next_command();
        if (!line) {
            status = 0;
        } else if (line->empty()) {
            state = State::wants_command;
        } else if (!obey(*line)) {
            std::cerr << "cannot carry out the command: " << *line << '\n';
            status = bad_script_status;
        } else if (state == State::reading) {
            answer();
        }
    }
}

} // namespace

void feed_script(ScriptSource source) {
    script = std::move(source);
    state = State::wants_command;
    status.reset();
    // A button that is down must still come up, or the new script would start with it held.
    hand.stop();
}

void queue_click(int x, int y, int button, Time held) { hand.click(x, y, button, held); }

void queue_event(Event event) { hand.give(event); }

const std::string& file_opened_last() { return last_file; }

Frame monitor_frame() { return monitor(); }

void connect_monitor(Frame (*source)()) { monitor = source; }

void restart() {
    script = nullptr;
    state = State::wants_command;
    clock = run_end = {};
    // The hand counts from its last step, which has to go back to 0 together with the clock.
    hand = {};
    arrived.reset();
    status.reset();
    last_file.clear();
    restart_recorder();
}

void close_window() {
    if (script || state == State::wants_command) return;
    // Rounded up, so that the time handed over is not cut short: 12.3 ms left become "run 13".
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(run_end - clock);
    const std::string command = state == State::running ? "run " + std::to_string(left.count()) : "settle";
    setenv(handed_over_command, command.c_str(), 1);
}

Time now() { return clock; }

std::int64_t calendar_seconds() {
    const char* epoch = std::getenv("FENWARROW_EPOCH");
    return (epoch ? std::strtoll(epoch, nullptr, 10) : 0) + clock / std::chrono::seconds(1);
}

void sleep_until(Time time) {
    time = std::max(time, clock + call_time);
    obey_commands();
    // The clock stops at the end of each run on the way, so that the answer and the next commands
    // belong to that moment: a sleep from 0 to 250 ms under "run 100" is interrupted at 100.
    while (state == State::running && run_end <= time) {
        clock = run_end;
        answer();
        obey_commands();
    }
    if (!status) clock = time;
}

void look_for_input() {
    sleep_until(clock);
    // The hand is not asked again until next_event() has taken the event before.
    if (!arrived) arrived = hand.act(clock);
}

void wait_for_input() {
    obey_commands();
    // The program waits and there is nothing left to give it, so it has settled. No time passes in
    // this branch.
    if (state == State::settling && !hand.due() && !arrived) {
        answer();
        obey_commands();
    } else {
        // Sleeps for a frame at most, and for less if the hand is due sooner.
        sleep_until(std::min(clock + frame_time, hand.due().value_or(Time::max())));
        look_for_input();
    }
}

std::optional<Event> next_event() { return std::exchange(arrived, std::nullopt); }

std::optional<int> end_status() { return status; }

void write_console(std::string_view text) { std::cerr << text; }

void note_opened_file(std::string_view name) { last_file = name; }

} // namespace host
