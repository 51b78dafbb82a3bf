/*
 * Draws the squad list and the panel of one player, and ties both to the pointer.
 * open_player_list() installs update_player() as the menu's callback; this notes the row under the
 * pointer in detailed_plyr, and show_player_list() draws the panel for it. Rows and slots share
 * their numbers, but a row may lie beyond the players, so callers compare it with their count
 * before using it.
 */
#include "screens/player_list.h"

#include <array>
#include <string>
#include <utility>

#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "screens/player_panel.h"
#include "world/formulas.h"
#include "world/squad_changes.h"
#include "world/training_markers.h"
#include "world/world.h"

namespace {

constexpr int list_x = 8;
constexpr ListRows squad_rows{29, 6};
constexpr button_rec list_backing{7, 117, 27, 173};

constexpr int goalkeeper_band = 112;
constexpr int substitute_band = 116;
constexpr int reserve_band = 117;
// By third of the pitch: attack, midfield, defence.
constexpr std::array outfield_bands{115, 114, 113};

// Number 13 is left out: the first slot after the team on the pitch wears 12, the next 14.
constexpr std::array substitute_shirts{12, 14, 15};

constexpr int improved_ink = 112;
constexpr int declined_ink = 115;
constexpr int oldest_to_improve = 35;

int band_colour(int club, int slot) {
    if (slot == 0 || slot == spare_goalkeeper_slot) return goalkeeper_band;
    // Scales the row of the formation to an index from 0 to 2. This holds as long as y is below
    // pitch_rows; a y in the first third gives 0, the attack.
    if (slot < players_on_pitch) return outfield_bands[formation_of(club)[slot].y * outfield_bands.size() / pitch_rows];
    return slot < match_squad_size ? substitute_band : reserve_band;
}

std::string shirt_of(int slot) {
    // Translators: a reserve, in place of a shirt number.
    if (slot >= match_squad_size) return std::string(tr("R"));
    return std::to_string(slot < players_on_pitch ? slot + 1 : substitute_shirts[slot - players_on_pitch]);
}

void show_rows(const PlayerList& list) {
    for (int row = 0; row < squad_slots; ++row) {
        const int y = squad_rows.y_of(row);
        if (row < list.count) {
            show_player_brief(list_x, y, list.club, row);
        } else {
            // Rows without a player are painted over, so a name that stood there before
            // disappears.
            filled_rectangle(10, y, 137, y + 4, reserve_band);
        }
    }
}

} // namespace

void open_player_list(std::string_view picture, const PlayerList& list) {
    sm_func = update_player;
    fade_pic_swap(picture, no_fade);
    print_string16by16(5, 6, teams[list.club].name);
    black_out(list_backing);
    show_player_list(true, list);
    fade_up256();
}

void show_player_list(bool redraw_rows, const PlayerList& list) {
    if (redraw_rows) show_rows(list);
    // Over an empty row the panel keeps the last player shown, since that slot may hold nobody.
    if (detailed_plyr < list.count) show_player_stats(list.club, list.side, detailed_plyr);
}

void show_player_brief(int x, int y, int club, int slot) {
    const player_rec& player = squad(club)[slot];
    const int band = band_colour(club, slot);
    print_limited_string(x + 2, y, shirt_of(slot), 13, white, band);
    print_limited_string(x + 16, y, player.name, 80, white, band);
    print_limited_string(x + 87, y, position_and_marks(player), 42, white, band);
}

void show_player_stats(int club, int side, int slot) {
    const player_rec& player = squad(club)[slot];
    // A player of 35 still gets the ink for improvement, one of 36 the ink for decline. It colours
    // just the skills whose training marker points at this slot.
    const int trained_ink = player.age <= oldest_to_improve ? improved_ink : declined_ink;
    SkillInks inks = plain_skills;
    for (int skill = 0; skill < skill_count; ++skill) {
        if (training_marker(side, skill) == slot) inks[skill] = trained_ink;
    }
    const Money value = player_value(player, manager_in_turn().coach.skill, Valuation::marked_down);
    print_player_panel(166, 40, player.name, player, value, inks);
}

bool update_player() {
    const int row = row_under_pointer();
    // Stores the new row and compares it with the old one in a single step.
    return std::exchange(detailed_plyr, row) == row;
}

// The button begins at y 26, above the first row at 29, and -3 / 6 rounds to row 0. Its last line,
// 173, gives (173 - 29) / 6 = 24.
int row_under_pointer() { return squad_rows.row_near(my); }

int ask_row(std::string_view prompt, int rows, RowReach reach) {
    button_rec area = player_list_button;
    // The narrower area ends at x 116, ahead of the column with the position and marks.
    area.x2 = reach == RowReach::names ? 116 : 139;

    const HelpStrip strip(prompt);
    do {
        // Presses outside the area or on a row past the limit are ignored and the wait goes on.
        // With no rows allowed it would never end, so rows must be at least 1.
        wait_left_press();
    } while (!area.contains(mx, my) || row_under_pointer() >= rows);
    return row_under_pointer();
}
