/*
 * Writes an indexed picture as an IFF file of the PBM kind, with one byte per pixel and packed
 * rows. write_iff builds the header, colour map and body as chunks, gathers them in a form and
 * wraps that in the outer chunk.
 */
#include "art/iff.h"

#include <algorithm>

#include "pc/vga.h"

namespace tools {
namespace {

// Not 129: other readers take the count byte -128 for no operation.
constexpr std::size_t longest_run = 128;
// A pair costs two bytes either way, and breaking off a literal run for it could add a count byte.
constexpr std::size_t shortest_repeat = 3;

// The pad byte follows the chunk and is not part of the data whose length is recorded.
void append_even_chunk(Output& output, std::string_view tag, const Output& data) {
    append_chunk(output, tag, data);
    if (data.size() % 2 != 0) output.push_back(0);
}

// Needs at least one byte.
std::size_t repeat_length(formats::Bytes bytes) {
    std::size_t length = 1;
    while (length < std::min(bytes.size(), longest_run) && bytes[length] == bytes[0]) ++length;
    return length;
}

// The row 7 7 7 7 5 6 becomes -3 7, then 1 5 6: a negative count repeats one byte 1 - count times,
// any other is followed by count + 1 literal bytes.
void pack_row(Output& body, formats::Bytes row) {
    while (!row.empty()) {
        std::size_t length = repeat_length(row);
        if (length >= shortest_repeat) {
            body.push_back(1 - length);
            body.push_back(row[0]);
        } else {
            const std::size_t limit = std::min(row.size(), longest_run);
            while (length < limit && repeat_length(row.subspan(length)) < shortest_repeat) ++length;
            body.push_back(length - 1);
            append(body, row.first(length));
        }
        row = row.subspan(length);
    }
}

Output bitmap_header(formats::ImageView image) {
    constexpr int planes = 8;
    constexpr int byte_run = 1;
    Output header;
    append_number(header, image.width, 2);
    append_number(header, image.height, 2);
    append_number(header, 0, 4);                           // position
    header.insert(header.end(), {planes, 0, byte_run, 0}); // no mask, and a pad byte
    append_number(header, 0, 2);                           // transparent colour
    header.insert(header.end(), {1, 1});                   // square pixels
    append_number(header, pc::screen_width, 2);
    append_number(header, pc::screen_height, 2);
    return header;
}

} // namespace

Output write_iff(formats::ImageView image, const Colours& palette, std::uint8_t padding) {
    Output colour_map;
    for (const Rgb colour : palette) append_number(colour_map, colour, 3);

    Output body;
    for (int y = 0; y < image.height; ++y) {
        Output row;
        append(row, image.row(y));
        // Rows are stored with an even number of bytes, while the header keeps the true width.
        if (row.size() % 2 != 0) row.push_back(padding);
        pack_row(body, row);
    }

    Output form{'P', 'B', 'M', ' '};
    append_even_chunk(form, "BMHD", bitmap_header(image));
    append_even_chunk(form, "CMAP", colour_map);
    append_even_chunk(form, "BODY", body);
    Output file;
    append_even_chunk(file, "FORM", form);
    return file;
}

} // namespace tools
