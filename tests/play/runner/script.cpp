/*
 * Turns a script into a tree of steps before any of it is played. A nested block is read by a
 * further call on the same Source, so reading goes on where the inner block stopped and line
 * numbers stay right. The word that closed a block goes back to the caller, which decides whether
 * it fits.
 */
#include "script.h"

#include <fstream>
#include <stdexcept>

#include "support/paths.h"

namespace {

struct Source {
    std::ifstream lines;
    std::string name;
    int line_number = 0;
};

// Reads steps up to an "else", an "end" or the end of the file, and returns which it was; "" for the last.
std::string read_block(Source& source, std::vector<Step>& steps) {
    for (std::string line; std::getline(source.lines, line);) {
        Step step;
        // Counted before blank lines and comments are skipped, so the number is that of the line
        // in the file.
        step.place = source.name + ":" + std::to_string(++source.line_number);
        step.verb = take_word(line);
        step.argument = line;
        if (step.verb.empty() || step.verb.starts_with('#')) continue;
        if (step.verb == "else" || step.verb == "end") return step.verb;

        if (step.verb == "include") {
            step.body = read_script(source_directory() / "tests/play/steps" / (step.argument + ".play"));
        } else if (step.verb == "if" || step.verb == "until" || step.verb == "repeat") {
            std::string closer = read_block(source, step.body);
            // Only an "if" may have an "else", and just one: after a second, closer is not "end"
            // and the script is refused.
            if (closer == "else" && step.verb == "if") closer = read_block(source, step.otherwise);
            if (closer != "end") throw std::runtime_error(step.place + ": this block has no end");
        }
        steps.push_back(std::move(step));
    }
    return "";
}

} // namespace

std::vector<Step> read_script(const std::filesystem::path& file) {
    Source source{std::ifstream(file), file.string()};
    if (!source.lines) throw std::runtime_error("cannot read " + source.name);
    std::vector<Step> steps;
    if (const std::string closer = read_block(source, steps); !closer.empty())
        throw std::runtime_error(source.name + ":" + std::to_string(source.line_number) + ": a stray " + closer);
    return steps;
}

std::string take_word(std::string& text) {
    // "  click 10 20" gives "click" and leaves "10 20". A text of spaces gives an empty word and
    // leaves nothing.
    text.erase(0, text.find_first_not_of(' '));
    std::string word = text.substr(0, text.find(' '));
    text.erase(0, text.find_first_not_of(' ', word.size()));
    return word;
}
