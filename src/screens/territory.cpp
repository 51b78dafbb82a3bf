/*
 * Runs the part of the formation editor that reshapes players' territories. edit_territories first
 * has a player chosen by ask_player, then loops: it draws his territory, waits for a button, and
 * either moves an edge, changes to another player or finishes. Moves go straight into the caller's
 * formation, so there is nothing to confirm at the end.
 */
#include "screens/territory.h"

#include <array>

#include "language/language.h"
#include "platform/mouse.h"
#include "screens/formation_pitch.h"
#include "screens/prompt.h"
#include "world/tactics.h"

namespace {

// The arrows stand in the order of EdgeMove.
enum TerritoryButton { finish, first_arrow, other_player = first_arrow + 8 };

constexpr std::string_view arrow_help = translatable("EDIT FOOTPRINT");

// An arrow's face is five pixels deep. Its button has six, or the cursor keys could step over it.
constexpr std::array<button_rec, other_player + 1> territory_buttons{{
    {211, 259, 69, 85, translatable("FINISH EDIT")},
    {229, 235, 93, 98, arrow_help},
    {229, 235, 100, 105, arrow_help},
    {237, 242, 106, 112, arrow_help},
    {244, 249, 106, 112, arrow_help},
    {229, 235, 113, 118, arrow_help},
    {229, 235, 120, 125, arrow_help},
    {221, 226, 106, 112, arrow_help},
    {214, 219, 106, 112, arrow_help},
    {name_list.x1, name_list.x2, name_list.y1, name_list.y2, translatable("EDIT PLAYER")},
}};

// row_near returns a plain row with no empty case, so is_outfield alone decides whether the name
// can be chosen.
std::optional<int> outfield_name_under_pointer() {
    const int row = name_rows.row_near(my);
    if (!is_outfield(row)) return std::nullopt;
    return row;
}

int ask_player(const formation_rec& formation) {
    const HelpStrip prompt(tr("CHOOSE PLAYER ..."));
    std::optional<int> entry;
    while (!entry) {
        wait_left_press();
        // A click left of the list's right edge is read as a name, any other as a cell of the
        // pitch.
        entry = mx < name_list.x2 ? outfield_name_under_pointer() : outfield_player_at(formation, cell_under_pointer());
    }
    return *entry;
}

} // namespace

void edit_territories(formation_rec& formation, const FormationImages& images) {
    const button_rec& corner = territory_buttons[finish];
    int chosen = ask_player(formation);
    put_image(corner.x1, corner.y1, images.finish_edit);
    for (;;) {
        draw_chosen_territory(formation, images.pitch, chosen);
        const int choice = choose_button(territory_buttons);
        if (choice == finish) break;
        if (choice == other_player) {
            // A name that cannot be chosen leaves the present player selected.
            chosen = outfield_name_under_pointer().value_or(chosen);
        } else {
            // Buttons 1 to 8 become moves 0 to 7, which holds only while the arrows keep the order
            // of EdgeMove.
            move_edge(formation[chosen], static_cast<EdgeMove>(choice - first_arrow));
        }
    }
    put_image(corner.x1, corner.y1, images.edit_territory);
}
