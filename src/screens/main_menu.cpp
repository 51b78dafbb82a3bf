/*
 * Runs the office from which the current manager reaches the other screens. main_menu() draws it,
 * passes the chosen button to follow_button() and draws the office again after each screen, until
 * follow_button() reports that the turn is over. That happens on going to the match, when the
 * options have set quit_flag, or when select_players() returns true.
 */
#include "screens/main_menu.h"

#include <string>

#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/chairman.h"
#include "screens/finances.h"
#include "screens/fixtures.h"
#include "screens/information.h"
#include "screens/league_tables.h"
#include "screens/lettering.h"
#include "screens/options.h"
#include "screens/squad.h"
#include "screens/stadium.h"
#include "screens/staff.h"
#include "screens/transfers.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/run_options.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// The values index main_buttons, so an entry added to one list needs its partner at the same place
// in the other.
enum MainButton {
    modify_stadium,
    view_finances,
    view_staff,
    view_information,
    view_transfers,
    view_matches,
    game_options,
    select_squad,
    go_to_match,
    view_tables,
    visit_chairman
};

constexpr std::array<button_rec, 11> main_buttons{{
    {0, 55, 32, 72, translatable("MODIFY STADIUM")},
    {0, 55, 86, 116, translatable("VIEW FINANCES")},
    {0, 39, 117, 145, translatable("VIEW STAFF")},
    {0, 47, 151, 191, translatable("INFORMATION")},
    {48, 96, 157, 189, translatable("VIEW TRANSFERS")},
    {203, 265, 147, 192, translatable("LEAGUE MATCHES")},
    {107, 149, 157, 186, translatable("GAME OPTIONS")},
    {271, 319, 87, 139, translatable("SELECT SQUAD")},
    {273, 319, 150, 199, translatable("PLAY MATCH")},
    {154, 200, 159, 186, translatable("LEAGUE TABLES")},
    {272, 319, 50, 87, translatable("VISIT CHAIRMAN ")},
}};

constexpr int warning_colour = 32;

// With ground names switched on, the home club's ground is named whoever plays there; otherwise
// the text depends on at_home.
std::string_view venue(const fixture_rec& fixture, bool at_home) {
    if (build_settings().shows_ground_names) return teams[fixture.home].ground_name;
    return at_home ? tr("AT HOME") : tr("AWAY");
}

void draw_calendar() {
    // Weeks count from 0 inside the game, so week 9 shows as 10.
    const std::string week = std::to_string(current_week + 1);
    // A second digit moves the start 8 pixels to the left, half the width of a big letter, which
    // keeps the number centred in the calendar.
    print_string16by16(week.size() > 1 ? 277 : 285, 25, week);
    print_text(280, 42, std::to_string(current_year), black);
}

void draw_office(bool warn_of_debt) {
    fade_pic_swap("MAINSCR.DAT", no_fade);
    // The frame lies around the button that leads to the chairman, and shows while the manager has
    // weeks over the limit to his name.
    if (warn_of_debt && manager_in_turn().weeks_over_limit > 0) empty_rectangle(274, 53, 317, 90, warning_colour);
    draw_calendar();
    show_status(current_club());
    // The calendar and the panel are already in place here, so they appear together with the
    // picture. The pointer follows last.
    fade_up256();
    draw_mouse();
}

// Returns whether the manager's turn is over.
bool follow_button(MainButton button) {
    // The pointer must be gone before another screen draws, or its saved background would no
    // longer fit.
    erase_mouse();
    switch (button) {
    case modify_stadium:
        edit_stadium();
        break;
    case view_finances:
        finances();
        break;
    case view_staff:
        staff_screen();
        break;
    case view_information:
        information();
        break;
    case view_transfers:
        transfers();
        break;
    case view_matches:
        division_fixtures();
        break;
    case view_tables:
        league_tables(teams[current_club()].division);
        break;
    case visit_chairman:
        chairman();
        break;
    case game_options:
        options();
        // Any choice to save or quit makes quit_flag differ from play_on and so ends the turn.
        // Leaving the options without one goes back to the office.
        return quit_flag != play_on;
    case select_squad:
        return select_players();
    case go_to_match:
        return true;
    }
    return false;
}

} // namespace

void main_menu() {
    draw_office(true);
    for (;;) {
        const int button = screen_menu(main_buttons);
        // Has to come before the cast, since no_button is not one of the MainButton values.
        if (button == no_button) {
            debounce();
        } else if (follow_button(static_cast<MainButton>(button))) {
            return erase_mouse();
        } else {
            // Coming from the finances, the office is drawn without the debt frame. The frame
            // returns after the next other screen if the weeks over the limit remain.
            draw_office(button != view_finances);
        }
    }
}

void show_status(int club) {
    sort_league_tables();
    const team_rec& team = teams[club];
    const fixture_rec& fixture = current_fixture();
    // The side and the opponents are judged from the current club, not from the parameter, so a
    // caller should pass the current club, as draw_office() does.
    const bool at_home = fixture.home == current_club();

    print_string16by16(0, 0, team.name);
    int y = 60;
    // Each call moves y on by 8, so the order of the calls below is the order on the screen, from
    // y 60 down to 108.
    const auto print_line = [&y](std::string_view label, std::string_view value) {
        print_text(96, y, label, white);
        print_text_right(238, y, value, white);
        y += 8;
    };
    print_line(tr("MANAGER"), team.manager_name);
    print_line(tr("AGE"), std::to_string(human_manager_age()));
    print_line(tr("DIVISION"), tr(division_names[index_of(team.division)]));
    print_line(tr("POSITION"), std::to_string(league_position(club)));
    print_line(tr("OPPONENTS"), teams[at_home ? fixture.away : fixture.home].name);
    print_line(tr("VENUE"), venue(fixture, at_home));
    print_line(tr("TYPE"), tr(match_types[index_of(fixture.competition)]));
}
