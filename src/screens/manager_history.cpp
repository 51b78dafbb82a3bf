/*
 * Shows a manager's career one year to a page. manager_history() keeps the year within its bounds
 * and manager_history_text() draws the page for it. Years before the current one are read from the
 * history array, by manager and by years since first_year; the current year and later ones get a
 * line saying that they are still to be played.
 */
#include "screens/manager_history.h"

#include "language/language.h"
#include "pc/timer.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// Indices into history_buttons, in the same order.
enum HistoryButton { leave, go_back, go_forward };

constexpr std::array<button_rec, 3> history_buttons{{
    {260, 319, 170, 199, translatable("EXIT")},
    {215, 225, 176, 193, translatable("GO BACK")},
    {238, 248, 176, 193, translatable("GO FORWARD")},
}};

constexpr std::string_view history_picture = "MANAGER.DAT";
// Paging forward stops here, season_count years after the first.
constexpr int last_page = first_year + season_count;
constexpr int no_history_pause_ms = 2000;

constexpr int season_top = 40;
constexpr int line_height = 10;

// Ties the field that records a win to the competition whose name is printed for it.
struct Trophy {
    std::uint8_t history_rec::*won;
    Competition cup;
};

constexpr std::array<Trophy, 5> trophies{{{&history_rec::fa_cup, Competition::fa_cup},
                                          {&history_rec::league_cup, Competition::league_cup},
                                          {&history_rec::uefa_cup, Competition::uefa_cup},
                                          {&history_rec::european_cup, Competition::european_cup},
                                          {&history_rec::cup_winners_cup, Competition::cup_winners_cup}}};

void print_season(const history_rec& season) {
    int y = season_top;
    // A line without a value, as the trophies use it, prints just its label.
    const auto print_line = [&y](std::string_view label, std::string_view value = {}) {
        print_gold(0, y, label);
        print_gold(80, y, value);
        y += line_height;
    };
    print_line(tr("TEAM"), teams[season.club].name);
    print_line(tr("DIVISION "), tr(division_names[index_of(season.division)]));
    print_line(tr("FINAL POSITION"), std::to_string(season.position));
    for (const Trophy& trophy : trophies) {
        // Trophies not won take up no line, so those won stand directly below the final position.
        if (season.*trophy.won != 0) print_line(tr(match_types[index_of(trophy.cup)]));
    }
}

} // namespace

void manager_history(int manager) {
    // No season is complete in the first year, so there is nothing to page through. The message
    // stays for two seconds and needs no click.
    if (current_year == first_year) {
        fade_pic_swap(history_picture);
        print_text(0, 20, tr("HISTORY RECORDING BEGINS AFTER 1 YEAR."), white);
        pc::delay(no_history_pause_ms);
        return;
    }
    int year = current_year;
    manager_history_text(manager, year);
    for (int button = 0; (button = screen_menu(history_buttons)) != leave;) {
        // At either end of the range the button has no effect and the page is not drawn again.
        if (button == go_back && year > first_year) manager_history_text(manager, --year);
        if (button == go_forward && year < last_page) manager_history_text(manager, ++year);
    }
    erase_mouse();
}

void manager_history_text(int manager, int year) {
    fade_pic_swap(history_picture, no_fade);
    print_gold(0, 20, teams[managers[manager].club].manager_name);
    print_gold(0, 30, std::to_string(year));
    // The test also guards the array: a season is read only once its year is over. The first year
    // has index 0.
    if (year < current_year) {
        print_season(history[manager][year - first_year]);
    } else {
        print_gold(0, season_top, tr("YEAR IS YET TO BE PLAYED."));
    }
    fade_up256();
}

void alloc_history() {}
