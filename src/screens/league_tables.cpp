/*
 * Shows one division's table, with tabs for the other divisions and rows that open a club.
 * league_tables() sorts once, then open_tables() puts the picture into screen_bank and
 * show_league() draws the rows over it. Changing the division needs show_league() alone, because
 * it restores the picture from the bank; it therefore relies on open_tables() having run before.
 */
#include "screens/league_tables.h"

#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/division_tabs.h"
#include "screens/list_rows.h"
#include "screens/view_team.h"
#include "world/divisions.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// The club list comes right after the exit tab because with_division_tabs() is given it as the
// extra button.
enum TableButton { open_club = exit_tab + 1 };

// The last button takes in the whole of the last row, or the cursor keys could step over it.
constexpr auto table_buttons = with_division_tabs({translatable("PREMIER TABLE"), translatable("DIVISION 1 TABLE"),
                                                   translatable("DIVISION 2 TABLE"), translatable("DIVISION 3 TABLE")},
                                                  button_rec{24, 199, 29, 174});

constexpr ListRows table_rows{31, 6};
constexpr int computer_club_ink = 1;
constexpr int human_club_ink = 49;

// The member pointer lets a single loop print the different figures, each set against its own
// right edge.
struct Column {
    int right;
    std::uint8_t LeagueRecord::*figure;
};

constexpr std::array<Column, 7> columns{{{214, &LeagueRecord::played},
                                         {230, &LeagueRecord::won},
                                         {246, &LeagueRecord::drawn},
                                         {262, &LeagueRecord::lost},
                                         {278, &LeagueRecord::goals_for},
                                         {294, &LeagueRecord::goals_against},
                                         {311, &LeagueRecord::points}}};

// Rows count from 0 and places from 1, so row 0 prints as 1.
void print_table_row(int row, int club) {
    const int y = table_rows.y_of(row);
    const int ink = is_human(club) ? human_club_ink : computer_club_ink;
    const LeagueRecord record = teams[club].league;
    print_text_right(21, y, std::to_string(row + 1), ink);
    print_text(26, y, teams[club].name, ink);
    for (const Column& column : columns) print_text_right(column.right, y, std::to_string(record.*column.figure), ink);
}

void open_tables(Division division) {
    cut_to_picture(screen_bank, "LEAGUE2.DAT");
    show_league(division);
}

void view_clicked_club(Division division) {
    const auto clubs = division_clubs(division);
    // The button starts at y 29, two pixels above the list. Division rounds towards zero, so (29 -
    // 31) / 6 is still row 0. At its lower end, (174 - 31) / 6 gives row 23, which a division need
    // not fill; hence the test below.
    const int row = table_rows.row_near(my);
    if (row >= std::ssize(clubs)) return;
    view_team(clubs[row], TeamView::open_to_bids);
    // The club's screen has replaced the picture, so it is loaded again and not just restored.
    open_tables(division);
}

} // namespace

void league_tables(Division division) {
    sort_league_tables();
    open_tables(division);
    for (int button = 0; (button = screen_menu(table_buttons)) != exit_tab;) {
        if (button == open_club) {
            // Clicking the tab of the division already on show draws nothing.
            view_clicked_club(division);
        } else if (const std::optional<Division> chosen = division_of_tab(button); chosen && chosen != division) {
            division = *chosen;
            show_league(division);
        }
        debounce();
    }
    pc::delay(exit_pause_ms);
    erase_mouse();
}

void show_league(Division division) {
    restore_screen(screen_bank);
    print_string16by16(8, 6, tr(division_names[index_of(division)]));
    int row = 0;
    for (const int club : division_clubs(division)) print_table_row(row++, club);
}
