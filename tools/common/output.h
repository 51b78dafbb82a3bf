#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/bytes.h"

namespace tools {

/// The bytes of a finished data file.
using Output = std::vector<std::uint8_t>;

void append(Output& output, formats::Bytes bytes);

/// In so many bytes, the highest first.
void append_number(Output& output, std::size_t value, int size);

/// A tag, a length and the data, as both IFF and MIDI files have them.
void append_chunk(Output& output, std::string_view tag, formats::Bytes data);

template <typename Record>
void append_record(Output& output, const Record& record) {
    append(output, {reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
}

} // namespace tools
