/*
 * Assigns a starting value to the world's globals, group by group. restart_world() resets the
 * dice, clubs, players and date itself and leaves fixtures, run options, managers and training
 * markers to its helpers. The values are set by hand, so a global added to one of these headers
 * needs a line here too, or it carries over from one test to the next.
 */
#include "world/restart.h"

#include "world/chance.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/manager.h"
#include "world/play_offs.h"
#include "world/rankings.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/stadium.h"
#include "world/training_markers.h"
#include "world/world.h"

namespace {

// What the headers start them on.
void restart_fixtures() {
    fixture_list = {};
    fixture_ptr = 0;
    premier_winners = 0;
    premier_runners_up = first_premier_runners_up;
    league_cup_winners = first_league_cup_winners;
    fa_cup_winners = first_fa_cup_winners;
    european_winners = cwc_winners = uefa_cup_winners = 0;
    premier = {};
    division1 = {};
    division2 = {};
    division3 = {};
    nonleague = {};
    europe = {};
    play_offs = {};
}

void restart_run_options() {
    quit_flag = play_on;
    anims_on = true;
    cheat_mode = CheatMode::off;
    skip_matches = false;
    check_modifier = 0;
    shot_range = usual_shot_range;
    machine_speed = 0;
    load_game = 0;
}

void restart_managers() {
    managers = {};
    num_managers = current_manager = 0;
    history = {};
    free_coaches = {};
    free_physios = {};
    free_scouts = {};
    // All zeros rather than `no_entry`. Since 0 is also a real entry, the list means nothing until
    // a ranking is stored in it.
    top_twenty_store = {};
    capacity = after_building = 0;
}

// Unlike clear_training_markers(), which marks nobody, a program starts with all sixteen at 0.
void restart_training_markers() {
    for (const int side : {0, 1}) {
        for (int skill = 0; skill < skill_count; ++skill) training_marker(side, skill) = 0;
    }
}

} // namespace

void restart_world() {
    random_generator = {};
    // read_save_file() expects as many clubs as `num_teams` says, so clubs must be set up again
    // before a game can be loaded.
    num_teams = 0;
    teams = {};
    players = {};
    current_year = first_year;
    current_week = 0;
    restart_fixtures();
    restart_run_options();
    restart_managers();
    restart_training_markers();
}
