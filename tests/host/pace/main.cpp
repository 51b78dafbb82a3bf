// Times the rain, a change of screen and a poll between delays in the window, then waits for a click.
#include <cstdint>
#include <string>

#include "pc/console.h"
#include "pc/program.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "until_the_end.h"

namespace {

// As often as the live match polls. A poll that slept even a frame would stretch the whole sevenfold.
constexpr int polls = 500;
constexpr int poll_gap_ms = 2;

template <typename Step>
void print_time(const std::string& what, Step step) {
    const std::int64_t start = pc::milliseconds();
    step();
    pc::print_line(what + " " + std::to_string(pc::milliseconds() - start));
}

void run() {
    initmouse();
    if (!emm_test() || !emm_alloc(emm_pages_needed)) pc::exit_program(1);
    grab_pointer();
    video_mode(pc::graphics_mode);
    limit_mouse_to_screen();
    fade_pic_swap("INFOBACK.DAT");

    print_time("rain", [] { rain_on("BLAVE2.DAT", 0, 0); });
    print_time("fade", [] { fade_pic_swap("TITLE2.DAT"); });
    print_time("polled", [] {
        for (int i = 0; i < polls; ++i) {
            pc::delay(poll_gap_ms);
            update_mouse();
        }
    });
    pc::print_line("waiting");
    wait_click();
}

} // namespace

int main() { return run_until_the_end(run); }
