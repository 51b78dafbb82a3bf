#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/source.h"

namespace tools {

/// The lines under a "[Title]".
struct Section {
    Place place;
    std::string title;
    std::vector<Line> lines;

    /// Fails unless there is exactly one.
    const Line& only_line() const;
};

/// A source that is a row of sections with different titles.
struct Sections {
    explicit Sections(const Source& source);

    /// Fails, at the place that asked for it, if there is no such section.
    const Section& find(std::string_view title, const Place& wanted_at) const;
    const Section& find(std::string_view title) const { return find(title, start); }

    Place start;
    std::vector<Section> all;
};

/// The pieces of a line between its bars. Fails if there are too few or too many.
std::vector<std::string> bar_fields(const Line& line, std::size_t fewest, std::size_t most);

} // namespace tools
