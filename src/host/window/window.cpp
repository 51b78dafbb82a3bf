/*
 * Runs the program's side of the window: its clock, its input and the moments at which it is
 * redrawn. The functions that wait or look for input call serve, which opens the window if there
 * is none, fetches a frame from the monitor and turns SDL's events into a queue that next_event
 * empties. No thread does this in the background, so the window stands still while the program
 * calls none of them. Once a status is set, by closing, a signal or a failure, serve does no more.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <thread>

#include "host/host.h"
#include "host/window/display.h"
#include "host/window/keys.h"

namespace host {
namespace {

constexpr int no_display_status = 1;

// With nothing happening on either side of the window, waking for every frame would only warm the room.
constexpr std::chrono::seconds time_to_doze{1};
constexpr Time doze_time = std::chrono::milliseconds(100);

const auto start = std::chrono::steady_clock::now();

Frame (*monitor)() = nullptr;
// Kept while the window is away: an X server that loses its last client starts afresh, and turns the next one away.
std::optional<Desktop> desktop;
// Declared after the desktop, so that at the end it is destroyed first.
std::optional<Display> display;
// The number of the frame time in which serve last did its work. No real one is negative, so the
// first call is not skipped.
std::int64_t frame_served = -1;
// The last input or change of picture, from which dozing is reckoned.
Time last_change{};
KeyTranslator keys;
SDL_Point mouse_point{-1, -1};
std::deque<Event> events;
std::optional<int> status;

// A signal handler may do little more than set a flag of this type. The next call of serve turns
// it into a status.
volatile std::sig_atomic_t told_to_end = 0;

[[maybe_unused]] const bool signals_caught = [] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { told_to_end = 1; });
    return true;
}();

void add(std::optional<Event> event) {
    if (!event) return;
    // Input is stamped when it is taken from SDL, and it also ends a doze.
    event->time = last_change = now();
    events.push_back(*event);
}

// A click without a motion acts where the program has put its pointer, not where the hidden cursor lies.
void move_to(int x, int y) {
    if (x == mouse_point.x && y == mouse_point.y) return;
    mouse_point = {x, y};
    const SDL_Point pixel = display->pixel_at(x, y);
    SDL_ShowCursor(display->in_picture(pixel) ? SDL_DISABLE : SDL_ENABLE);
    add(Event{.kind = Event::motion, .x = pixel.x, .y = pixel.y});
}

void take_button(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    const int code = button.button == SDL_BUTTON_LEFT ? left_button : right_button;
    // Brings the program's pointer to the place of the click first. Nothing is added if the mouse
    // has not moved.
    move_to(button.x, button.y);
    if (button.state == SDL_RELEASED) {
        // Goes through even outside the picture, or a button pressed inside would seem to be held
        // for ever.
        add(Event{.kind = Event::release, .code = code});
    } else if (display->in_picture(display->pixel_at(button.x, button.y))) {
        add(Event{.kind = Event::press, .code = code});
    }
}

void take_key(const SDL_KeyboardEvent& key) {
    // Scan bytes go in for presses and releases alike, ahead of the key's own event. Characters
    // come from presses only.
    for (const Event& byte : scan_bytes(key)) add(byte);
    if (key.state == SDL_RELEASED) return;

    const bool is_enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    if (!is_enter || !(key.keysym.mod & KMOD_ALT)) {
        add(keys.key_down(key));
    } else if (!key.repeat) {
        display->toggle_full_screen();
    }
}

void take_window_change(int change) {
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) display->repaint();
    // The release may go to another window.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) add(Event{.kind = Event::release, .code = left_button | right_button});
}

void take_sdl_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            // Only noted here: the events still waiting are taken too, and the next call of serve
            // returns false.
            status = 0;
            break;
        case SDL_MOUSEMOTION:
            move_to(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            take_button(event.button);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            take_key(event.key);
            break;
        case SDL_TEXTINPUT:
            add(keys.text(event.text));
            break;
        case SDL_WINDOWEVENT:
            take_window_change(event.window.event);
            break;
        default:
            break;
        }
    }
}

// Once in a frame: opens the window if need be, brings it up to date and hears what it has to say. False at the end.
bool serve() {
    if (told_to_end && !status) status = 0;
    if (status) return false;
    // Without a window it goes on even within the same frame, so one that was closed opens again
    // at once.
    if (display && now() / frame_time == frame_served) return true;

    frame_served = now() / frame_time;
    try {
        if (!desktop) desktop.emplace();
        if (!display) display.emplace(monitor());
        if (display->show(monitor())) last_change = now();
        take_sdl_events();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "Fenwarrow cannot open its window: %s.\n", error.what());
        status = no_display_status;
    }
    return !status;
}

bool is_dozing() { return now() - last_change > time_to_doze; }

// At 100000 microseconds, frame 7 of 14285 each has been served, and the next begins at 114280, so
// 14280 remain. Zero if that moment has passed.
Time time_to_next_frame() { return std::max((frame_served + 1) * frame_time - now(), Time{}); }

} // namespace

void connect_monitor(Frame (*source)()) { monitor = source; }

void close_window() {
    display.reset();
    // What SDL still holds was meant for the window that is gone.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    events.clear();
    // A button held now will be released where this program cannot see it.
    add(Event{.kind = Event::release, .code = left_button | right_button});
}

Time now() { return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now() - start); }

std::int64_t calendar_seconds() { return std::time(nullptr); }

void sleep_until(Time time) {
    while (serve() && now() < time) std::this_thread::sleep_for(std::min(time - now(), time_to_next_frame()));
}

void look_for_input() {
    // serve takes events once in a frame at most, so they are taken here again for a program that
    // polls more often.
    if (serve()) take_sdl_events();
}

void wait_for_input() {
    if (!serve() || !events.empty()) return;
    // serve may have skipped this frame, and a change of picture would then stay unseen for the
    // whole doze. A change also ends the doze, so the timeout is worked out afterwards.
    if (is_dozing() && display->show(monitor())) last_change = now();
    const Time timeout = is_dozing() ? doze_time : time_to_next_frame();
    // Given no event to fill, SDL leaves what arrives in its queue for look_for_input. Rounding
    // down would turn the last fraction of a millisecond into no wait at all.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count()));
    look_for_input();
}

std::optional<Event> next_event() {
    if (events.empty()) return std::nullopt;
    const Event event = events.front();
    events.pop_front();
    return event;
}

std::optional<int> end_status() { return status; }

void write_console(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Text without a line end would otherwise stay in the buffer.
    std::fflush(stdout);
}

void note_opened_file(std::string_view) {}

} // namespace host
