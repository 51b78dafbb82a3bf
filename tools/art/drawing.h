#pragma once

#include <optional>

#include "art/colours.h"

namespace tools {

/// A rectangle of a drawing that becomes one image block.
struct Cut : Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// An artist's source, with our own elements turned into plain SVG. assets/README.md describes them.
struct Drawing : Place {
    std::string svg;
    int width = 0;
    int height = 0;
    Colours palette{};
    Entries reserved;                              ///< entries that only an @entry gives
    std::unordered_map<Rgb, std::uint8_t> entries; ///< the colours that stand in the SVG for each @entry
    std::optional<std::uint8_t> see_through;
    std::vector<Cut> cuts;
};

/// Whether to draw what stands in <proof> elements.
enum class Proofs { hidden, shown };

Drawing read_drawing(const Source& source, Proofs proofs);

} // namespace tools
