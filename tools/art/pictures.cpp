/*
 * Turns drawings into the bytes of the game's picture files. Each entry point reads the drawing
 * with its proofs hidden and then takes one of two roads: checked_iff gives a packed IFF picture,
 * cut_blocks gives unpacked blocks, each a width, a height and the rows. Sizes are checked on the
 * way, and a drawing that breaks a limit is reported through fail.
 */
#include "art/pictures.h"

#include "art/iff.h"
#include "art/render.h"
#include "pc/vga.h"

namespace tools {
namespace {

std::string size_text(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// Carries the drawing's own place, so a size failure points to the drawing as a whole.
Cut whole(const Drawing& drawing) { return {Place(drawing), 0, 0, drawing.width, drawing.height}; }

void check_size(const Cut& cut, const std::string& what, int max_width, int max_height) {
    if (cut.width > max_width || cut.height > max_height) {
        cut.fail(what + " is at most " + size_text(max_width, max_height) + ", not " +
                 size_text(cut.width, cut.height));
    }
}

Output checked_iff(const Drawing& drawing) {
    Output file = write_iff(render(drawing), drawing.palette, drawing.see_through.value_or(0));
    // A file of exactly the limit is refused too.
    if (file.size() >= formats::max_picture_file_size) {
        drawing.fail("the picture packs to " + std::to_string(file.size()) + " bytes, and must stay below " +
                     std::to_string(formats::max_picture_file_size) + ": use less dither");
    }
    // Readers search for the tags, so the palette must not happen to spell the one that follows it.
    const formats::Bytes colour_map = formats::Search(file, "CMAP");
    // The later a tag is found, the less of the file is left behind it. The real BODY comes after
    // the whole palette, so the two remainders must differ by more than the palette's size; a
    // smaller difference means that the match lies within the palette.
    if (formats::Search(colour_map, "BODY").size() + sizeof(formats::Palette) >= colour_map.size()) {
        drawing.fail("the palette's bytes spell BODY");
    }
    return file;
}

// Renders the drawing once and copies each cut out of that image, in the order of the cuts. The
// blocks follow one another with no count and nothing between them, so a reader finds the next one
// from the width and height.
Output cut_blocks(const Drawing& drawing, std::span<const Cut> cuts) {
    const formats::ImageBlock image = render(drawing);
    Output output;
    for (const Cut& cut : cuts) {
        check_size(cut, "an image block", formats::max_block_side, formats::max_block_side);
        output.push_back(cut.width);
        output.push_back(cut.height);
        for (int y = cut.y; y < cut.y + cut.height; ++y) {
            append(output, formats::ImageView(image).row(y).subspan(cut.x, cut.width));
        }
    }
    return output;
}

} // namespace

Output compile_picture(const Source& source) {
    const Drawing drawing = read_drawing(source, Proofs::hidden);
    if (drawing.width != pc::screen_width || drawing.height != pc::screen_height) {
        drawing.fail("a picture is " + size_text(pc::screen_width, pc::screen_height) + ", not " +
                     size_text(drawing.width, drawing.height));
    }
    return checked_iff(drawing);
}

Output compile_brush(const Source& source) {
    const Drawing drawing = read_drawing(source, Proofs::hidden);
    check_size(whole(drawing), "a brush", formats::max_brush_width, formats::max_block_side);
    return checked_iff(drawing);
}

Output compile_blocks(const Source& source) {
    const Drawing drawing = read_drawing(source, Proofs::hidden);
    return cut_blocks(drawing, drawing.cuts.empty() ? std::vector{whole(drawing)} : drawing.cuts);
}

// Leaves aside any cuts that the drawing has: the file holds one block, the whole drawing.
Output compile_pointer(const Source& source) {
    const Drawing drawing = read_drawing(source, Proofs::hidden);
    check_size(whole(drawing), "the pointer", formats::max_pointer_width, formats::max_pointer_height);
    return cut_blocks(drawing, std::array{whole(drawing)});
}

} // namespace tools
