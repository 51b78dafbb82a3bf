#pragma once

#include <memory>

#include <SDL.h>

#include "host/host.h"

namespace host {

/// The connection to the desktop, which must outlast every Display.
class Desktop {
public:
    /// Throws std::runtime_error, with the reason, if there is none.
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The window. It shows a frame in the middle, enlarged by the greatest whole number that fits.
class Display {
public:
    /// Throws std::runtime_error, with the reason, if it cannot be opened.
    explicit Display(Frame first);

    /// False, at next to no cost, if the frame is the one that is shown already.
    bool show(Frame frame);
    void repaint();
    void toggle_full_screen();

    /// The frame's pixel under a point of the window. It may lie outside the frame.
    SDL_Point pixel_at(int x, int y) const;
    bool in_picture(SDL_Point pixel) const;

private:
    struct Destroy {
        void operator()(SDL_Window* owned) const { SDL_DestroyWindow(owned); }
        void operator()(SDL_Renderer* owned) const { SDL_DestroyRenderer(owned); }
        void operator()(SDL_Texture* owned) const { SDL_DestroyTexture(owned); }
    };

    void fit_to_frame();
    SDL_Point output_size() const;
    SDL_Rect picture_area() const;

    std::unique_ptr<SDL_Window, Destroy> window;
    std::unique_ptr<SDL_Renderer, Destroy> renderer;
    std::unique_ptr<SDL_Texture, Destroy> texture;
    Frame shown;
};

} // namespace host
