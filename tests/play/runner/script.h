#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One line of a script, with the lines that it governs if it is a choice or a loop.
struct Step {
    std::string place; ///< file and line, for messages
    std::string verb;
    std::string argument;
    std::vector<Step> body;
    std::vector<Step> otherwise;
};

/// Reads a script and all that it includes. Throws std::runtime_error if it is badly formed.
std::vector<Step> read_script(const std::filesystem::path& file);

/// Takes the first word off a text.
std::string take_word(std::string& text);
