#pragma once

#include <string>
#include <string_view>

// The command interpreter. It knows two things, and hands nothing to the real machine's shell:
//
//     copy SOURCE TARGET   SOURCE may end in wildcards; TARGET is a file, a directory, or a drive for its current one
//     PROGRAM [WORD...]    from the current directory, with or without its ".exe"
//
// If COMSPEC is set, the program that it names is run instead, with the command as its one argument.
namespace pc {

struct CommandResult {
    int status = 0;          ///< a program's own, or 128 plus the signal that ended it
    std::string failed_file; ///< of a copy, where it is known
};

/// Waits for the command. A copy replaces each target whole or not at all, and stops at the first that fails.
/// The window is gone while a program runs.
CommandResult run_command(std::string_view command);

} // namespace pc
