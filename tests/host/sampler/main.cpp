// A picture, both fonts, a button menu and typed entry, to be run with either host.
#include <array>

#include "pc/console.h"
#include "pc/program.h"
#include "platform/emm.h"
#include "platform/entry.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "until_the_end.h"

namespace {

enum Button { enter_name };

constexpr auto buttons = std::to_array<button_rec>({{20, 120, 20, 40, "TYPE A NAME"}, {200, 300, 20, 40, "NOTHING"}});

void run() {
    initmouse();
    if (!emm_test() || !emm_alloc(emm_pages_needed)) pc::exit_program(1);
    grab_pointer();
    load_fonts();
    video_mode(pc::graphics_mode);
    fade_pic_swap("INFOBACK.DAT");
    print_string16by16(20, 20, "NAME");
    print_text(200, 20, "THE QUICK BROWN FOX", help_text_ink);
    save_screen(screen_bank);

    // What it prints tells the test how far it has come, and stays on the screen until the next key.
    pc::print_line("ready");
    for (;;) {
        const int button = screen_menu(buttons);
        pc::print_line(button == enter_name ? "name " + input_string(20, 80, 12) : "button " + std::to_string(button));
    }
}

} // namespace

int main() { return run_until_the_end(run); }
