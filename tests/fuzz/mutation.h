#pragma once

#include <cstring>
#include <span>

#include "fuzz/reader.h"
#include "support/luck.h"

/// Mostly one at the edge of some range.
std::uint8_t awkward_byte();

/// Overwrites a few bytes, or a long run of them.
void scramble(std::span<std::uint8_t> bytes);

/// Blindly: scrambles the file, cuts it short or lengthens it.
void damage(File& file);

/// Scrambles a record several times over, and nearly always takes back a change that fails the test.
template <typename Record>
void scramble_record(Record& record, auto is_valid) {
    for (int changes = between(1, 6); changes > 0; --changes) {
        const Record before = record;
        scramble({reinterpret_cast<std::uint8_t*>(&record), sizeof record});
        if (!is_valid(record) && !one_in(1000)) record = before;
    }
}

/// For pictures, sheets and brushes: alters the header or a chunk's tag, or paints the picture afresh.
void mutate_picture(File& file);
