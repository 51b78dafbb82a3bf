/*
 * Shows the report after a half and holds it until a click. show_report() prints the headings,
 * score and crowd, then draw_players() lists each side from its match entries, with two bars and
 * any goals for each player. The pointer is drawn only once the page is complete.
 */
#include "match/live/report.h"

#include <algorithm>
#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "match/live/commentary.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"

namespace {

struct BarColours {
    int trough;
    int fill;
};

constexpr BarColours performance_bar{8, 1};
constexpr BarColours stamina_bar{144, 159};
constexpr int bar_width = 67;
constexpr int bar_height = 3;

constexpr std::array bars_x{28, 180};
constexpr int goals_offset = 73;

void draw_bar(int x, int y, BarColours colours, double share) {
    const int bottom = y + bar_height - 1;
    // A share of 0.5 gives 33 of the 67 pixels. Shares above 1 are cut to the full width, and one
    // too small for a whole pixel leaves the trough bare.
    const int width = std::min(static_cast<int>(share * bar_width), bar_width);
    filled_rectangle(x, y, x + bar_width - 1, bottom, colours.trough);
    if (width > 0) filled_rectangle(x, y, x + width - 1, bottom, colours.fill);
}

void draw_players(int side, int club) {
    const int x = bars_x[side];
    for (int slot = 0; slot < std::min<int>(teams[club].squad_size, match_squad_size); ++slot) {
        const squad_rec& entry = entries_of(side)[slot];
        // Two bars of three pixels and a gap of one make up the seven pixels of a row.
        const int y = 68 + 7 * slot;
        // A player without involvements gets an empty bar; dividing by zero would give a value
        // that draw_bar() cannot turn into an int.
        const double performance =
            entry.involvements == 0 ? 0 : static_cast<double>(entry.successes) / entry.involvements;
        draw_bar(x, y, performance_bar, performance);
        draw_bar(x, y + bar_height, stamina_bar, entry.attributes.stamina / 100.0);
        if (entry.goals != 0) print_text(x + goals_offset, y, std::to_string(entry.goals), white);
    }
}

std::string attendance_line(const team_rec& home, float attendance) {
    const auto crowd = static_cast<std::int64_t>(attendance);
    if (!build_settings().shows_ground_names) return format_text(tr("attendance %lu"), crowd);
    return format_text(tr("PLAYING AT %s WITH AN ATTENDANCE OF %lu"), home.ground_name.view(), crowd);
}

} // namespace

void show_report(const Match& match) {
    const team_rec& home = teams[match.club(side_a)];
    const team_rec& away = teams[match.club(side_b)];

    fade_pic_swap("REPORT.DAT");
    print_text(26, 58, tr("home"), white);
    print_text(177, 58, tr("away"), white);
    print_text(62, 169, tr("performance"), white);
    print_text(62, 185, tr("stamina"), white);
    // The half has already been moved on when the report appears, so 1 here means that half 0 has
    // ended and gives "HALF TIME".
    print_string16by16(0, 0, end_of_half_text(match.play.half - 1));
    print_text(0, 25,
               format_text("%s %d %s %d", home.name.view(), match.play.a_goals, away.name.view(), match.play.b_goals),
               white);
    print_text(0, 35, attendance_line(home, match.attendance), white);
    for (const int side : both_sides) draw_players(side, match.club(side));

    // Frees the pointer from the band that the live screen keeps it in.
    limit_mouse_to_screen();
    draw_mouse();
    wait_click();
    erase_mouse();
}
