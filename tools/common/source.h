#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/output.h"

namespace tools {

/// A fault in a source. Its message begins with the file and the line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Place {
    std::string file;
    int line = 1;

    [[noreturn]] void fail(const std::string& message) const;

    /// Fails unless the word is a whole number within the limits.
    int number(std::string_view word, int lowest, int highest) const;

    /// "3-5" gives 3, 4 and 5, and "3" that alone. Fails unless they are within the limits.
    std::vector<int> range(std::string_view word, int lowest, int highest) const;
};

struct Line : Place {
    std::string text;
};

struct Source {
    std::string path;
    std::string text;

    Place start() const { return {path, 1}; }

    /// Trimmed, and without the blank ones and the comments, which begin with "# " or are a lone "#".
    std::vector<Line> lines() const;
};

/// Reads a file and notes it, so that the build knows what the output depends on.
Source read_source(const std::string& path);

/// Reads the file that a source names, by a path from that source's folder.
Source read_source(const Place& named_at, const std::string& path);

const std::vector<std::string>& sources_read();

std::string_view trim(std::string_view text);

/// The pieces between the separators, trimmed; empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace tools
