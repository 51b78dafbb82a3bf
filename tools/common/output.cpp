/*
 * Appends bytes, big-endian numbers and tagged chunks to an output that the caller owns.
 */
#include "common/output.h"

namespace tools {

void append(Output& output, formats::Bytes bytes) { output.insert(output.end(), bytes.begin(), bytes.end()); }

// 0x1234 in four bytes gives 00 00 12 34; bits that do not fit are dropped.
void append_number(Output& output, std::size_t value, int size) {
    for (int byte = size - 1; byte >= 0; --byte) output.push_back(value >> 8 * byte);
}

void append_chunk(Output& output, std::string_view tag, formats::Bytes data) {
    for (const char letter : tag) output.push_back(letter);
    append_number(output, data.size(), 4);
    append(output, data);
}

} // namespace tools
