/*
 * Prepares a career from the start menu. Both a new and a continued game get a staff market, but
 * only a new one goes on to read a team file and let each named manager choose a club. The teams
 * must be loaded before the choosing starts.
 */
#include "season/new_game.h"

#include "language/language.h"
#include "platform/emm.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "screens/choose_team.h"
#include "screens/lettering.h"
#include "screens/start_menu.h"
#include "world/jobs.h"
#include "world/staff.h"
#include "world/team_file.h"
#include "world/world.h"

namespace {

void appoint_managers(const std::vector<std::string>& names) {
    num_managers = std::ssize(names);
    // The global is itself the counter, so that manager_in_turn() follows the loop. It ends one
    // past the last manager.
    for (current_manager = 0; current_manager < num_managers; ++current_manager) {
        manager_in_turn().club = no_club_yet;
        choose_team(names[current_manager], beginners_worth);
        begin_career(current_manager);
    }
}

} // namespace

void initialise() {
    current_year = first_year;
    const bool resuming = new_or_cont();
    staff_create();
    if (resuming) return save_screen(screen_bank);
    load_teams(choose_team_file());
    appoint_managers(enter_names());
}

void load_teams(std::string_view path) {
    print_text(0, 0, tr("LOADING TEAMS..."), white);
    // A failure ends the program, so randomise_players() runs only on teams that were read in
    // full.
    if (!read_team_file(path)) fatal_failure(tr("I COULDN'T OPEN THE SOCCER DATA FILE!"));
    print_text(0, 10, tr("ARRANGING FIXTURES AND RANDOMIZING TEAMS..."), white);
    randomise_players();
}
