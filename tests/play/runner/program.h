#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A headless program at the other end of two pipes.
class Program {
public:
    /// Starts it in the directory, where its console goes to the file "console.txt".
    Program(const std::filesystem::path& directory, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { close_window(); }

    /// Sends one command and waits for its answer, or for the program's end.
    void send(const std::string& command);

    /// Ends its input, and waits for it to end.
    void close_window();

    const std::string& file_opened_last() const { return last_file; }
    std::string console_text() const;

    /// Nothing while it runs; 128 and the signal's number if one killed it.
    std::optional<int> exit_status() const { return status; }

private:
    std::filesystem::path console_file;
    pid_t process = 0;
    int commands = -1;
    std::FILE* answers = nullptr;
    std::string last_file;
    std::optional<int> status;
};
