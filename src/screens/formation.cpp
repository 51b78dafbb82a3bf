/*
 * Runs the formation editor, where the manager picks one of his formations, copies a preset into
 * it, moves players, views or edits territories, and sets a playing style. The changes go straight
 * into his records, with nothing to confirm at the exit. After each button the loop redraws the
 * lights and the pitch from those records, so the handlers need not tidy up the pitch. The images
 * are loaded first and stay in memory as long as the editor runs.
 */
#include "screens/formation.h"

#include <array>

#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/formation_pitch.h"
#include "screens/kit_palette.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "screens/territory.h"
#include "world/fixtures.h"
#include "world/tactics.h"
#include "world/world.h"

namespace {

// These number the entries of the button table, and the groups take their sizes from the counts.
// Eight presets are 0 to 7, so the pitch is 8 and the exit 9; the four formations are 10 to 13 and
// the styles start at 17. A new button has to go in at the same place in both.
enum FormationButton {
    first_preset,
    move_figure = first_preset + preset_count,
    leave,
    first_formation,
    view_territories = first_formation + own_formation_count,
    edit_territory,
    view_opposition,
    first_style
};

constexpr std::array<button_rec, first_style + style_count> formation_buttons{{
    {264, 311, 7, 22, translatable("COPY 235")},
    {264, 311, 23, 38, translatable("COPY 325")},
    {264, 311, 39, 54, translatable("COPY 334")},
    {264, 311, 55, 70, translatable("COPY 343")},
    {264, 311, 71, 86, translatable("COPY 433")},
    {264, 311, 87, 102, translatable("COPY 442")},
    {264, 311, 103, 118, translatable("COPY 532")},
    {264, 311, 119, 134, translatable("COPY 541")},
    {pitch_area.x1, pitch_area.x2, pitch_area.y1, pitch_area.y2, translatable("MOVE PLAYER")},
    {281, 319, 153, 199, translatable("EXIT")},
    {212, 235, 14, 29, translatable("SELECT 1")},
    {236, 259, 14, 29, translatable("SELECT 2")},
    {212, 235, 30, 45, translatable("SELECT 3")},
    {236, 259, 30, 45, translatable("SELECT 4")},
    {212, 263, 50, 65, translatable("VIEW TERRITORIES")},
    {211, 263, 69, 85, translatable("EDIT TERRITORY")},
    {211, 263, 89, 105, translatable("VIEW OPPOSITION")},
    {17, 58, 119, 134, translatable("counter attack")},
    {17, 58, 135, 150, translatable("passing")},
    {17, 58, 151, 166, translatable("long ball")},
    {17, 58, 167, 182, translatable("direct ball")},
    {17, 58, 183, 198, translatable("continental")},
}};

constexpr int name_paper = 7;

// The lit one of a group of buttons, and the picture that it hides.
struct Light {
    int button = first_preset;
    image_block hidden;
};

struct Editor {
    FormationImages images;
    Light formation_light{};
    Light style_light{};
};

int chosen_number() { return teams[current_club()].formation; }
formation_rec& chosen_formation() { return manager_in_turn().formations[chosen_number()]; }
// A style belongs to a formation's number, so choosing another formation also brings up the style
// last set for it.
std::uint8_t& chosen_style() { return manager_in_turn().styles[chosen_number()]; }

// The order matters when the light stays on the same button. The hidden picture goes back first,
// so that the block saved next holds the unlit button and not the lit face.
void move_light(Light& light, int button, const image_block& face) {
    const button_rec& from = formation_buttons[light.button];
    const button_rec& to = formation_buttons[button];
    put_image(from.x1, from.y1, light.hidden);
    light = {button, get_image(to.x1, to.y1, to.x2, to.y2)};
    put_image(to.x1, to.y1, face);
}

// Both lights are worked out from the records each time, because a change of formation can move
// the style light as well.
void light_choices(Editor& editor) {
    const FormationImages& images = editor.images;
    move_light(editor.formation_light, first_formation + chosen_number(), images.lit_formations[chosen_number()]);
    move_light(editor.style_light, first_style + chosen_style(), images.lit_styles[chosen_style()]);
}

void draw_own_formation(const FormationImages& images) {
    draw_clean_pitch(images.pitch);
    draw_figures(chosen_formation(), images.own_figures);
}

void draw_editor(Editor& editor) {
    const fixture_rec& fixture = current_fixture();
    fade_pic_swap("FORM.DAT", no_fade);
    // The home kit always has the first set of palette entries and the away kit the second,
    // whichever side the manager is on. Both are set while the screen is still dark.
    put_kit_in_palette(kit_entries[0], teams[fixture.home].home_kit);
    put_kit_in_palette(kit_entries[1], teams[fixture.away].away_kit);
    for (int slot = 0; slot < players_on_pitch; ++slot) {
        print_limited_string(2, name_rows.y_of(slot), player_slots(current_club())[slot].name, 58, white, name_paper);
    }
    light_choices(editor);
    draw_own_formation(editor.images);
    fade_up256();
}

// Overwrites just the chosen formation, and only after a yes. The screen is saved before the
// question is printed and put back after either answer.
void copy_preset(int preset) {
    save_screen(screen_bank);
    print_text_centred(help_text_centre, 187, tr("THIS ERASES CURRENT USER FORMATION."), white);
    // Translators: the keys are Y and N in every language.
    print_text_centred(help_text_centre, 194, tr("PRESS Y TO CONTINUE OR N TO CANCEL"), white);
    if (answer_is_yes()) chosen_formation() = preset_formations[preset];
    restore_screen();
}

// The cell nearest to the figure that serves as the pointer.
Cell cell_under_figure() {
    // Half a cell is added because the division rounds down. If cells were 10 pixels wide, an
    // offset of 14 would give column 1 and 15 would give column 2.
    return {(mx - pitch_area.x1 + cell_width / 2) / cell_width, (my - pitch_area.y1 + cell_height / 2) / cell_height};
}

// The player's own figure becomes the mouse pointer until he is put down in a place that
// place_player accepts. There is no way to cancel, so a refused place just waits for the next
// press.
void carry_player(int entry, const FormationImages& images) {
    formation_rec& places = chosen_formation();
    // A reference into the formation and not a copy, so that the last line of this method finds
    // the figure's new place.
    const formation_slot& slot = places[entry];
    // Figures can overlap, so all are wiped and the others drawn again, without the carried one.
    erase_figures(places, images.pitch);
    draw_figures(places, images.own_figures, entry);

    mouse_mask_col = figure_key;
    new_mouse(images.own_figures[entry]);
    // Keeps the figure's corner between the first and the last cell, so the cell worked out from
    // it lies on the grid.
    limit_mouse(figure_x(0), figure_y(0), figure_x(last_column), figure_y(last_row));
    place_mouse(figure_x(slot.x), figure_y(slot.y));
    do {
        wait_press();
    } while (!place_player(places, entry, cell_under_figure()));

    mouse_mask_col = pointer_key;
    restore_mouse();
    limit_mouse_to_screen();
    // The normal pointer returns 20 pixels right of and 13 below the figure's corner, which is
    // still on the 24 by 16 figure.
    place_mouse(figure_x(slot.x) + 20, figure_y(slot.y) + 13);
}

void show_territories(const formation_rec& places, Figures figures, const image_block& pitch) {
    draw_all_territories(places, pitch);
    draw_figures(places, figures);
    prompt_for_click(tr("CLICK MOUSE ..."));
}

// The ranges are tested in the order of the enumerators, so each branch relies on the earlier ones
// having taken the lower numbers. What is left at the end is a style.
void use_button(int button, bool same_as_last, const FormationImages& images) {
    if (button < move_figure) {
        // A repeated click on the same preset does not ask the question again. Any other button in
        // between makes it ask.
        if (!same_as_last) copy_preset(button - first_preset);
    } else if (button == move_figure) {
        if (const auto entry = outfield_player_at(chosen_formation(), cell_under_pointer()))
            carry_player(*entry, images);
    } else if (button < view_territories) {
        teams[current_club()].formation = button - first_formation;
    } else if (button == view_territories) {
        show_territories(chosen_formation(), images.own_figures, images.pitch);
    } else if (button == edit_territory) {
        edit_territories(chosen_formation(), images);
    } else if (button == view_opposition) {
        const int opponents = current_fixture().opponent_of(current_club());
        show_territories(formation_of(opponents), images.opposing_figures, images.pitch);
    } else if (button != no_button) {
        chosen_style() = button - first_style;
    }
}

} // namespace

void formation() {
    auto images = load_formation_images();
    if (!images) return;
    // The figures are loaded with the manager's side in the home colours, so they are swapped
    // before the first drawing if he plays away.
    if (current_fixture().home != current_club()) exchange_kits(*images);
    Editor editor{std::move(*images)};
    draw_editor(editor);

    for (int last = no_button;;) {
        const int button = screen_menu(formation_buttons);
        if (button == leave) return;
        use_button(button, button == last, editor.images);
        light_choices(editor);
        draw_own_formation(editor.images);
        debounce();
        last = button;
    }
}
