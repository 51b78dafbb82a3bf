/*
 * Composes the live match screen and refreshes its changing parts. show_match_screen() builds it
 * whole: picture, figures, texts, kit colours, then the fade up and the pointer. match_view()
 * redraws only the texts, the ball's row and the counts, so a changed formation does not show
 * until the whole screen is built again. Both take what they show from the match state and the
 * shared commentary.
 */
#include "match/live/match_screen.h"

#include <string>

#include "language/language.h"
#include "match/live/commentary.h"
#include "match/live/formation_view.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/kit_palette.h"
#include "screens/lettering.h"

namespace {

constexpr std::string_view picture = "MATCH2.DAT";

constexpr int name_ink = 176;
constexpr int commentary_paper = 3;
constexpr int panel_paper = 78;
constexpr std::array turf_stripes{144, 151};

constexpr int right_edge = screen_width - 1;
constexpr std::array counts_y{126, 134};

void print_on_panel(int x, int y, std::string_view text, int width) {
    print_limited_string(x, y, text, width, white, panel_paper);
}

void print_count(int x, int y, int count) { print_on_panel(x, y, std::to_string(count), 30); }

void draw_score(const match_state& state, int a, int b) {
    constexpr int ink_step = 2;
    print_colstringprop(0, 0, teams[a].name, no_colour, name_ink, ink_step);
    rj_print(right_edge, 0, teams[b].name, no_colour, name_ink, ink_step);
    print_string16by16(0, 55, std::to_string(state.a_goals), no_colour);
    rj_print16by16(right_edge, 55, std::to_string(state.b_goals), no_colour);
}

void draw_commentary() {
    int y = 169;
    for (const std::string& line : commentary) {
        if (line.empty()) break;
        print_limited_string(85, y, line, commentary_width, white, commentary_paper);
        y += 6;
    }
}

// Side A's goal is at the left end.
void draw_ball_row(const match_state& state) {
    // Unless the ball is loose, state.state is the number of the side that has it, and so picks
    // that side's kit colour.
    const int ball_colour = state.state == loose_ball ? white : kit_entries[state.state];
    for (int row = 0; row < pitch_rows; ++row) {
        // Each row is a strip three pixels wide, with last_row at x = 7 and row 0 furthest right.
        // All strips are repainted, which also wipes the ball's previous place.
        const int x = (last_row - row) * 3 + 7;
        filled_rectangle(x, 143, x + 2, 150, row == state.ball_y ? ball_colour : turf_stripes[row % 2]);
    }
}

void draw_clock(int tick) {
    // Translators: 25 pixels, before the minute.
    const std::string_view label = tr("TIME");
    print_on_panel(6, 155, label, 25);
    // The label starts at 6, so the minute follows six pixels after its end, however long the
    // translation is. The division drops the started minute.
    print_count(prop_string_length(label) + 12, 155, tick / ticks_per_minute);
}

void draw_counts(int side, int passes, int shots, int possession) {
    const int y = counts_y[side];
    print_count(199, y, passes);
    print_count(234, y, shots);
    // Possession is counted in ticks and shown in whole minutes. The three x positions are 199
    // plus the 0, 35 and 66 pixels at which the headings stand.
    print_count(265, y, possession / ticks_per_minute);
}

} // namespace

void match_view(const match_state& state, int a, int b) {
    print_text(186, counts_y[side_a], tr("home club|H"), white);
    print_text(186, counts_y[side_b], tr("away club|A"), white);
    draw_score(state, a, b);
    draw_commentary();
    draw_ball_row(state);
    draw_clock(state.tick);
    // Translators: three headings, 0, 35 and 66 pixels from the start; 120 pixels in all.
    print_on_panel(199, 117, tr("PASSES SHOTS POSSESSIONS"), 120);
    draw_counts(side_a, state.a_passes, state.a_shots, state.a_possession);
    draw_counts(side_b, state.b_passes, state.b_shots, state.b_possession);
}

void match_view(const Match& match) { match_view(match.play, match.club(side_a), match.club(side_b)); }

void show_match_screen(const Match& match, Transition transition) {
    if (transition == Transition::fade) {
        // The picture is not faded in here, because the figures, texts and kits must be in place
        // first; fade_up256() does it below.
        fade_pic_swap(picture, no_fade);
    } else {
        black_palette(); // or the picture would flash up in the old colours before it fades in
        load_lbmbody_and_cmap(frontscreen, screen_palette, picture);
    }
    show_players(match.club(side_a), match.club(side_b));
    match_view(match);
    // The kits go in after the picture, whose own colour map would otherwise replace them, and
    // before the fade up shows the palette.
    for (const int side : both_sides) put_kit_in_palette(kit_entries[side], match_kit(match, side));
    fade_up256();
    limit_mouse(0, 5, 307, 44);
    draw_mouse();
}
