/*
 * Resolves a frame to packed RGB, row by row from the top, and has libpng's simplified interface
 * write the file.
 */
#include <png.h>

#include "host/headless/headless.h"

namespace host {

bool write_png(const Frame& frame, const std::string& path) {
    // libpng reads the vector's memory as plain bytes, so a colour must have no padding.
    static_assert(sizeof(Colour) == 3);
    std::vector<Colour> colours;
    colours.reserve(frame.pixels.size());
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) colours.push_back(frame.colour_at(x, y));
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = frame.width;
    image.height = frame.height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, colours.data(), 0, nullptr) != 0;
}

} // namespace host
