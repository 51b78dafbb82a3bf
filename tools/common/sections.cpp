/*
 * Splits a source into titled sections, looks them up by title and cuts lines into fields, with
 * each mistake reported at the place it concerns.
 */
#include "common/sections.h"

#include <algorithm>

namespace tools {

const Line& Section::only_line() const {
    if (lines.size() != 1) place.fail("[" + title + "] takes one line");
    return lines.front();
}

Sections::Sections(const Source& source) : start(source.start()) {
    for (const Line& line : source.lines()) {
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            const std::string title = line.text.substr(1, line.text.size() - 2);
            if (std::ranges::count(all, title, &Section::title) > 0) line.fail(line.text + " comes twice");
            // The section takes only the file and the number from the line, to point at in later
            // messages.
            all.push_back({line, title, {}});
        } else {
            if (all.empty()) line.fail("a [title] must come first");
            all.back().lines.push_back(line);
        }
    }
}

// The result refers into this object, so it is good only as long as the Sections is.
const Section& Sections::find(std::string_view title, const Place& wanted_at) const {
    const auto section = std::ranges::find(all, title, &Section::title);
    if (section == all.end()) wanted_at.fail(start.file + " has no [" + std::string(title) + "]");
    return *section;
}

// split() leaves out empty pieces, so "a||b" has two fields and an empty field counts as missing.
std::vector<std::string> bar_fields(const Line& line, std::size_t fewest, std::size_t most) {
    std::vector<std::string> fields = split(line.text, "|");
    if (fields.size() < fewest) line.fail("too few fields between the bars");
    if (fields.size() > most) line.fail("too many fields between the bars");
    return fields;
}

} // namespace tools
