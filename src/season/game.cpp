/*
 * Takes the program from its start to its exit code. run_game silences the break keys, then
 * start_up claims the hardware and memory and play runs the career. A call to pc::exit_program at
 * any depth arrives in run_game as a ProgramExit, so shut_down follows both a normal end and an
 * early one. The saved break vectors and holds_expanded_memory tell it what to give back.
 */
#include "season/game.h"

#include <algorithm>

#include "language/format_text.h"
#include "language/language.h"
#include "match/live/formation_view.h"
#include "pc/console.h"
#include "pc/ems.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/mplay.h"
#include "season/command_line.h"
#include "season/intro.h"
#include "season/new_game.h"
#include "season/season.h"
#include "world/chance.h"
#include "world/fixtures.h"
#include "world/player_moves.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/training_markers.h"
#include "world/world.h"

namespace {

constexpr int unfit_machine_exit_code = 1;
constexpr int busy_work_steps = 15;

// A lower count only means that other programs had the processor, and would make the highlights race.
constexpr std::uint32_t least_believable_speed = 100'000;

// Set only once the pages are really held, so that shut_down does not free what was never
// allocated.
bool holds_expanded_memory = false;

// The old handlers must be read before the new ones are set, or shut_down would put do_nothing
// back.
void ignore_break_keys() {
    old_ctrl_c = pc::get_vector(pc::Interrupt::ctrl_c);
    old_ctrl_brk = pc::get_vector(pc::Interrupt::ctrl_break);
    pc::set_vector(pc::Interrupt::ctrl_break, do_nothing);
    pc::set_vector(pc::Interrupt::ctrl_c, do_nothing);
}

// Returns only with the memory in hand; either failure prints its reason and leaves through
// exit_program. An expanded memory page is 16K, so ten pages would be announced as 160K.
void claim_expanded_memory() {
    constexpr int kilobytes = emm_pages_needed * pc::ems_page_size / 1024;
    if (!emm_test()) {
        pc::print_line(tr("TO RUN FENWARROW, YOU NEED EXPANDED MEMORY MANAGER"));
        pc::print_line(tr("VERSION 3 OR ABOVE."));
    } else if (!emm_alloc(emm_pages_needed)) {
        pc::print_line(format_text(tr("THIS PROGRAM REQUIRES %luK FREE EMM."), kilobytes));
        pc::print_line(tr("REFER TO THE MANUAL FOR FURTHER INFORMATION."));
    } else {
        holds_expanded_memory = true;
        return;
    }
    pc::exit_program(unfit_machine_exit_code);
}

// Nothing is released here on failure, since shut_down frees the fixtures and the world on every
// way out.
void claim_world_memory() {
    if (!alloc_fixtures()) {
        report_failure(tr("FIXTURE LIST CANNOT LOAD DUE TO MEMORY PROBLEM."));
        pc::exit_program(0);
    }
    const WorldMemory memory = alloc_world();
    if (memory == WorldMemory::allocated) return;
    const bool has_teams = memory == WorldMemory::none_for_players;
    const auto message = has_teams ? tr("UNABLE TO ALLOCATE PLAYER MEMORY.") : tr("UNABLE TO ALLOCATE TEAM MEMORY.");
    report_failure(std::string(message) + '\n');
    pc::exit_program(unfit_machine_exit_code);
}

// The order matters: the words can name the sound card, so they are read before init_card, and the
// messages printed as lines come before the switch to graphics.
void start_up(std::span<const std::string_view> words) {
    initmouse();
    // A count of 60,000 is raised to 100,000, while a higher one is kept.
    machine_speed = std::max(Speed(), least_believable_speed);
    read_command_line(words);
    if (!init_card()) cardtype = SoundCard::none;
    text_destination = frontscreen = pc::vga_memory;
    claim_expanded_memory();
    pc::print_line(format_text(tr("%s - BY THE FENWARROW TEAM"), build_settings().title));
    clear_training_markers();
    seed_chance(pc::time_in_seconds());
    claim_world_memory();
    grab_pointer();
    load_fonts();
    load_voplyrs();
    alloc_scrn_save();
    video_mode(pc::graphics_mode);
    limit_mouse_to_screen();
}

void play() {
    intro();
    initialise();
    current_manager = 0;
    // Only a new game, marked by slot 0, goes through start_trans.
    if (load_game == 0) start_trans();
    play_career();
    erase_mouse();
    fade_down256();
}

// Every way out passes through here, however far the start-up has come.
void shut_down() {
    // An early exit can come before the graphics mode was set, and then there is no mode to
    // restore.
    if (pc::get_video_mode() != old_mode) old_video_mode();
    free_scrn_save();
    free_fonts();
    free_voplyrs();
    free_world();
    free_fixtures();
    freemouse();
    if (holds_expanded_memory) emm_free();
    holds_expanded_memory = false;
    kill_card();
    // The break keys stay silenced until everything else has been released.
    pc::set_vector(pc::Interrupt::ctrl_break, old_ctrl_brk);
    pc::set_vector(pc::Interrupt::ctrl_c, old_ctrl_c);
}

} // namespace

int run_game(std::span<const std::string_view> words) {
    int exit_code = 0;
    ignore_break_keys();
    try {
        start_up(words);
        play();
    } catch (const pc::ProgramExit& exit) {
        exit_code = exit.code;
    }
    shut_down();
    return exit_code;
}

void do_nothing() {}

// Counts how many rounds of busy work fit into one timer tick. It first waits for a tick to begin,
// as starting in the middle of one would give a low count.
std::uint32_t Speed() {
    const std::uint32_t first_tick = pc::timer_ticks();
    std::uint32_t tick = first_tick;
    while (tick == first_tick) tick = pc::timer_ticks();

    std::uint32_t passes = 0;
    // volatile keeps the compiler from removing additions whose result is not used.
    volatile std::uint32_t scratch = 0;
    do {
        for (int step = 0; step < busy_work_steps; ++step) scratch = scratch + 1;
        ++passes;
    } while (pc::timer_ticks() == tick);
    return passes;
}

// Forgets the saved handlers and the memory flag without restoring or freeing anything, so it must
// not come between ignore_break_keys and shut_down.
void restart_season() {
    old_ctrl_c = old_ctrl_brk = nullptr;
    holds_expanded_memory = false;
}
