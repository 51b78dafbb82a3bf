/*
 * Opens the connection to the desktop and draws frames in a window through an SDL renderer. A
 * frame that differs from the one shown is kept, turned into 32-bit pixels in a texture of the
 * frame's own size, and copied to the window enlarged by a whole number. The same rectangle that
 * places the picture also turns mouse positions back into frame pixels, so the two agree. SDL's
 * hints are set before the video system starts, because it reads several of them only then.
 */
#include "host/window/display.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#include "host/window/icon.h"

namespace host {
namespace {

constexpr const char* title = "Fenwarrow";

// Leaves room for the title bar and a little of the desktop.
constexpr double share_of_desktop = 0.9;

// Gives the greatest whole enlargement that leaves the margin. A frame of 640 by 400 on a desktop
// of 1920 by 1080 allows 2.7 across and 2.43 down, so the scale is 2. It is 1 if the desktop
// cannot be measured or is too small.
int starting_scale(const Frame& frame) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
    const int scale = static_cast<int>(
        std::min(share_of_desktop * desktop.w / frame.width, share_of_desktop * desktop.h / frame.height));
    return std::max(scale, 1);
}

// The device files of a graphics driver count as a card. They are only looked up, not opened.
bool has_graphics_card() {
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) { return access(device, F_OK) == 0; });
}

// Passes on what SDL has created, or turns its null into an exception while SDL_GetError still
// tells the reason.
template <typename Thing>
Thing* made(Thing* thing) {
    if (!thing) throw std::runtime_error(SDL_GetError());
    return thing;
}

} // namespace

Desktop::Desktop() {
    // Left to itself, SDL falls back on drivers that show nothing, and the game would seem to hang.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!wayland && !SDL_getenv("DISPLAY")) throw std::runtime_error("there is no display");
        // SDL tries the drivers in the order of the list, so under Wayland it takes X11 first if
        // that can be had.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    // Screenshot tools misread a window with a colour map of its own.
    SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
    // A task bar would otherwise name the window after the executable's file.
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) SDL_setenv(name, title, 0);
    // SIGINT and SIGTERM are caught in window.cpp, so SDL is to leave them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());

    // OpenGL without a card is slow to start and keeps several cores busy. Under Wayland, SDL has no other way to draw.
    if (!has_graphics_card() && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Display::Display(Frame first) : shown(std::move(first)) {
    const int scale = starting_scale(shown);
    // Hidden until the icon, the smallest size and the texture are in place.
    window.reset(made(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scale * shown.width,
                                       scale * shown.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN)));
    renderer.reset(made(SDL_CreateRenderer(window.get(), -1, 0)));
    set_icon(window.get());
    fit_to_frame();
    SDL_ShowWindow(window.get());
    repaint();
}

bool Display::show(Frame frame) {
    if (frame == shown) return false;
    const bool resized = frame.width != shown.width || frame.height != shown.height;
    shown = std::move(frame);
    // The texture must have the new size before repaint fills it by the new frame's width and
    // height.
    if (resized) fit_to_frame();
    repaint();
    return true;
}

void Display::repaint() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < shown.height; ++y) {
        // SDL may pad the rows, so each one is found by the pitch in bytes and not by the width.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < shown.width; ++x) {
            const Colour colour = shown.colour_at(x, y);
            row[x] = colour.red << 16 | colour.green << 8 | colour.blue;
        }
    }
    SDL_UnlockTexture(texture.get());

    const SDL_Rect area = picture_area();
    // The picture need not cover the window, and what the back buffer holds after the last present
    // is undefined.
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &area);
    SDL_RenderPresent(renderer.get());
}

void Display::toggle_full_screen() {
    // The flag for desktop full screen includes the bit tested here. The change of size that
    // follows comes back as a window event, which repaints.
    const bool is_full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), is_full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Point Display::pixel_at(int x, int y) const {
    // On a dense display the window's points are larger than the output's pixels.
    SDL_Point points{};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const SDL_Point output = output_size();
    const SDL_Rect area = picture_area();
    const int scale = area.w / shown.width;
    // Rounds down and not towards zero: at a scale of 2, a point one pixel left of the picture
    // gives -0.5, which must become -1 and not the frame's column 0.
    return {static_cast<int>(std::floor((static_cast<double>(x) * output.x / points.x - area.x) / scale)),
            static_cast<int>(std::floor((static_cast<double>(y) * output.y / points.y - area.y) / scale))};
}

bool Display::in_picture(SDL_Point pixel) const {
    const SDL_Rect picture{0, 0, shown.width, shown.height};
    return SDL_PointInRect(&pixel, &picture);
}

void Display::fit_to_frame() {
    SDL_SetWindowMinimumSize(window.get(), shown.width, shown.height);
    texture.reset(made(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         shown.width, shown.height)));
    // Nearest keeps the enlarged pixels sharp, where a smooth filter would blur them.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
}

SDL_Point Display::output_size() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

SDL_Rect Display::picture_area() const {
    const SDL_Point output = output_size();
    // An output of 1920 by 1080 holds a frame of 640 by 400 three times across but twice down, so
    // the picture is 1280 by 800 at (320, 140). In an output smaller than the frame the scale
    // stays 1, the corner turns negative and the edges are cut off.
    const int scale = std::max(std::min(output.x / shown.width, output.y / shown.height), 1);
    const int width = scale * shown.width;
    const int height = scale * shown.height;
    return {(output.x - width) / 2, (output.y - height) / 2, width, height};
}

} // namespace host
