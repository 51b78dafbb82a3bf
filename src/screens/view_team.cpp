/*
 * Shows a club's squad with skills, games and goals, and can open an auction for a player clicked
 * on. view_team draws the list on a notice, then loops on the buttons; list_team prints the same
 * list without clearing anything first, for callers with a background of their own. Both take the
 * number of rows from row_count, so what can be clicked is what was printed.
 */
#include "screens/view_team.h"

#include <algorithm>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/approach.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/notice.h"
#include "world/world.h"

namespace {

enum TeamButton { open_player, leave };

// The first button is only 80 pixels wide, so a player is opened by his name and not by his
// figures.
constexpr std::array<button_rec, 2> team_buttons{{
    {0, 80, 30, 198, translatable("CLICK TO VIEW")},
    {236, 319, 165, 199, translatable("CLICK TO EXIT")},
}};

constexpr ListRows player_rows{40, 7};
constexpr int most_rows = 19;
constexpr int heading_y = 30;
constexpr int name_x = 30;
constexpr int games_x = 240;
constexpr int goals_x = 285;

// Indexed by the player's position, so the order must be that of the positions.
constexpr std::array<int, position_count> position_inks{240, 246, 235, 32};

constexpr std::array<std::string_view, skill_count> skill_headings{
    // Translators: pace, stamina, passing, shooting, control, tackling, saving and heading, in two letters.
    translatable("PC"), translatable("ST"), translatable("PA"), translatable("SH"),
    translatable("CO"), translatable("TA"), translatable("SA"), translatable("HE")};

// Right edges 15 pixels apart: 115 for the first skill and 220 for the eighth, short of the games
// column at 240.
constexpr int skill_right(int skill) { return 115 + 15 * skill; }

// Players beyond the nineteenth are neither shown nor open to a click.
int row_count(int club) { return std::min<int>(teams[club].squad_size, most_rows); }

void print_headings() {
    print_gold(name_x, heading_y, tr("PLAYER"));
    for (int skill = 0; skill < skill_count; ++skill) {
        print_gold_right(skill_right(skill), heading_y, tr(skill_headings[skill]));
    }
    print_gold(games_x, heading_y, tr("games"));
    print_gold(goals_x, heading_y, tr("GOALS"));
}

void print_player(int y, const player_rec& player) {
    const int ink = position_inks[index_of(player.position)];
    print_text(name_x, y, player.name, ink);
    for (int skill = 0; skill < skill_count; ++skill) {
        print_text_right(skill_right(skill), y, std::to_string(player.attributes[skill]), ink);
    }
    print_text(games_x, y, std::to_string(player.career_appearances), ink);
    print_text(goals_x, y, std::to_string(player.career_goals), ink);
}

void draw_team(int club) {
    open_notice();
    list_team(club);
}

} // namespace

void list_team(int club) {
    print_string16by16(0, 0, teams[club].name);
    rj_print16by16(319, 180, tr("EXIT"));
    // The ground's name appears only for clubs that no human manages, and only if the build
    // settings allow it.
    if (build_settings().shows_ground_names && !is_human(club)) {
        print_gold(name_x, 20, format_text(tr("STADIUM %s"), teams[club].ground_name.view()));
    }
    print_headings();
    for (int row = 0; row < row_count(club); ++row) print_player(player_rows.y_of(row), squad(club)[row]);
}

void view_team(int club, TeamView view) {
    const bool may_bid = view == TeamView::open_to_bids && club != current_club();
    draw_team(club);
    for (int button = 0; (button = screen_menu(team_buttons)) != leave;) {
        // The squad's size is read again on each pass, as an auction may have changed it.
        const std::optional<int> row = player_rows.row_at(my, row_count(club));
        if (button == open_player && may_bid && row) {
            approach(squad(club)[*row], club);
            draw_team(club);
        }
        debounce();
    }
    // The leave button ends the loop before the debounce inside it, so that press is dealt with
    // here.
    debounce();
    erase_mouse();
    emm_map_four(screen_bank);
}
