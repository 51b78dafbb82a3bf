/*
 * Reads source files and breaks their text into numbered lines, words and numbers. A Source holds
 * the whole text, and lines() gives each line a Place, which carries the file and the line number
 * into the SourceError that fail() throws. Each file that is opened is also noted in one list for
 * the whole program, which sources_read() returns.
 */
#include "common/source.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

namespace tools {
namespace {

std::vector<std::string> paths_read;

} // namespace

void Place::fail(const std::string& message) const {
    throw SourceError(file + ":" + std::to_string(line) + ": " + message);
}

int Place::number(std::string_view word, int lowest, int highest) const {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12a" fails, as do an empty word and a number too big for
    // an int.
    if (error != std::errc{} || end != word.data() + word.size() || value < lowest || value > highest) {
        fail('"' + std::string(word) + "\" is not a whole number from " + std::to_string(lowest) + " to " +
             std::to_string(highest));
    }
    return value;
}

std::vector<int> Place::range(std::string_view word, int lowest, int highest) const {
    const std::size_t dash = word.find('-');
    const int first = number(word.substr(0, dash), lowest, highest);
    // The second number may not be below the first, so "5-3" fails. Without a dash, the substr()
    // above took the whole word.
    const int last = dash == std::string_view::npos ? first : number(word.substr(dash + 1), first, highest);
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<Line> Source::lines() const {
    std::vector<Line> result;
    std::istringstream stream(text);
    std::string raw;
    // Skipped lines are counted too, so that the numbers agree with the file.
    for (int number = 1; std::getline(stream, raw); ++number) {
        const std::string_view line = trim(raw);
        if (line.empty() || line == "#" || line.starts_with("# ")) continue;
        result.push_back({{path, number}, std::string(line)});
    }
    return result;
}

Source read_source(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SourceError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    paths_read.push_back(path);
    return {path, text.str()};
}

Source read_source(const Place& named_at, const std::string& path) {
    const auto whole = (std::filesystem::path(named_at.file).parent_path() / path).lexically_normal();
    // Checked here so that the message points at the line that named the file.
    if (!std::filesystem::is_regular_file(whole)) named_at.fail("there is no file " + path);
    return read_source(whole.string());
}

const std::vector<std::string>& sources_read() { return paths_read; }

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Each character of separators cuts by itself. For the last piece, end is the size of the
    // text, and the step past it ends the loop.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = trim(text.substr(start, end - start));
        if (!piece.empty()) pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

} // namespace tools
