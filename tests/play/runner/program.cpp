/*
 * Runs a program as a child process and talks to it in lines: a command goes down one pipe, and
 * send waits for one line of answer on the other. A failure on either pipe is taken as the
 * program's end, and close_window then collects the status. The program's error stream goes to a
 * file, which console_text reads back whole.
 */
#include "program.h"

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "script.h"

namespace {

struct Pipe {
    int out;
    int in;
};

Pipe open_pipe() {
    std::array<int, 2> ends{};
    // Without O_CLOEXEC the child would hold the writing end of its own input, which then would
    // never end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    return {ends[0], ends[1]};
}

[[noreturn]] void become(std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv(pointers.front(), pointers.data());
    std::perror(pointers.front());
    _exit(127);
}

} // namespace

Program::Program(const std::filesystem::path& directory, std::vector<std::string> arguments)
    : console_file(directory / "console.txt") {
    // Writing to a program that has ended must fail in write, not kill the runner.
    std::signal(SIGPIPE, SIG_IGN);
    const Pipe to_program = open_pipe();
    const Pipe from_program = open_pipe();
    process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        std::filesystem::current_path(directory);
        dup2(to_program.out, STDIN_FILENO);
        dup2(from_program.in, STDOUT_FILENO);
        dup2(open(console_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), STDERR_FILENO);
        become(arguments);
    }
    close(to_program.out);
    // If the runner kept this copy, reading the answers would not end when the program does.
    close(from_program.in);
    commands = to_program.in;
    answers = fdopen(from_program.out, "r");
}

void Program::send(const std::string& command) {
    if (status) return;
    const std::string line = command + '\n';
    std::array<char, 512> buffer{};
    if (write(commands, line.data(), line.size()) < 0 || !std::fgets(buffer.data(), buffer.size(), answers))
        return close_window();

    std::string answer = buffer.data();
    // An answer such as "= 120 A.DAT" leaves A.DAT as the last file.
    answer.pop_back();
    if (take_word(answer) != "=") throw std::runtime_error("the host answered " + std::string(buffer.data()));
    take_word(answer); // the time
    last_file = answer;
}

void Program::close_window() {
    if (status) return;
    // Closed before the wait: the end of its input tells the program to stop, and waiting first
    // could last for ever.
    close(commands);
    int outcome = 0;
    waitpid(process, &outcome, 0);
    std::fclose(answers);
    status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
}

std::string Program::console_text() const {
    std::ostringstream text;
    text << std::ifstream(console_file).rdbuf();
    return text.str();
}
