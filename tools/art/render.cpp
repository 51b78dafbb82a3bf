/*
 * Draws an SVG with librsvg and turns every pixel into a palette entry. The drawing is rasterised
 * three times: once as it is, and twice with its gradient stops forced to black and to white,
 * which tells graded pixels from flat ones. Each pixel then becomes see-through, a dithered entry,
 * the entry of an exactly matching colour or the nearest entry, tried in that order.
 */
#include "art/render.h"

#include <memory>

#include <librsvg/rsvg.h>

// The libraries behind the renderer keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:librsvg\nleak:libglib\nleak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace tools {
namespace {

constexpr int opaque = 255;
constexpr int faintest_gradient = 4;

// Alpha in the top byte, and the colour already multiplied by it.
using Pixels = std::vector<std::uint32_t>;

// Copies the message, so that the GError can be freed before fail leaves the function.
void check(const Place& place, GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    place.fail(message);
}

// The style sheet is added on top of the drawing's own styles. One error pointer serves all the
// calls, since GLib wants it null at the start of each and check lets only a null one pass.
Pixels rasterise(const Drawing& drawing, std::string_view style) {
    const auto bytes = [](std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); };
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(bytes(drawing.svg), drawing.svg.size(), &error), g_object_unref);
    check(drawing, error);
    rsvg_handle_set_stylesheet(handle.get(), bytes(style), style.size(), &error);
    check(drawing, error);

    // Starts as zeros, which is fully transparent. Cairo draws straight into this vector, so it
    // must outlive the surface.
    Pixels pixels(drawing.width * drawing.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            drawing.width, drawing.height, drawing.width * sizeof(pixels[0]));
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the check, which may leave the function.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    check(drawing, error);
    return pixels;
}

// A gradient shows wherever it makes a difference whether its stops are black or white.
std::vector<bool> find_gradients(const Drawing& drawing) {
    // The !important beats the colours that the drawing gives its stops. Stops directly under an
    // element of class banded keep theirs, so they look the same both times and count as flat.
    const Pixels black = rasterise(drawing, ":not(.banded) > stop { stop-color: black !important }");
    const Pixels white = rasterise(drawing, ":not(.banded) > stop { stop-color: white !important }");
    std::vector<bool> graded(black.size());
    for (std::size_t i = 0; i < graded.size(); ++i) {
        // One channel is enough, because black and white differ equally in all three. A gradient
        // so faint that the two differ by less than 4 of 255 is treated as flat.
        graded[i] = std::abs(level(white[i], 1) - level(black[i], 1)) >= faintest_gradient;
    }
    return graded;
}

// Undoes the multiplication by alpha: a level of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The
// alpha must not be 0, and render calls this only with 128 or more.
Rgb without_alpha(std::uint32_t pixel, int alpha) {
    Rgb colour = 0;
    for (int channel = 0; channel < 3; ++channel) colour = colour << 8 | level(pixel, channel) * opaque / alpha;
    return colour;
}

} // namespace

formats::ImageBlock render(const Drawing& drawing) {
    const Pixels pixels = rasterise(drawing, "svg {}");
    const std::vector<bool> graded = find_gradients(drawing);
    ColourMatcher matcher(drawing.palette, drawing.reserved);

    const auto entry_at = [&](int x, int y) {
        const int i = y * drawing.width + x;
        // Without a see-through entry, what is not painted is black.
        const int alpha = drawing.see_through ? static_cast<int>(pixels[i] >> 24) : opaque;
        // An alpha of up to 127 is see-through, and anything above is drawn at full strength.
        // Without a see-through entry alpha is 255 here, so the empty optional is never read.
        if (alpha <= opaque / 2) return *drawing.see_through;
        const Rgb colour = without_alpha(pixels[i], alpha);
        // Must come before the lookup by colour, or single pixels of a gradient that happen to hit
        // a listed colour would escape the dithering.
        if (graded[i]) return matcher.dithered(colour, x, y);
        const auto named = drawing.entries.find(colour);
        return named != drawing.entries.end() ? named->second : matcher.nearest(colour);
    };
    formats::ImageBlock image(drawing.width, drawing.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = entry_at(x, y);
    }
    return image;
}

} // namespace tools
