/*
 * Shows the current manager's ground and acts on clicks until EXIT. A stand's button opens it for
 * editing, or tells when it opens again if it is closed, and each shop has a pair of buttons that
 * lower and raise its profit level. stadium_text counts the places and prints the figures over the
 * picture that draw_stadium has loaded. A visit to a stand needs the whole picture drawn again,
 * while a shop button needs only the figures.
 */
#include "screens/stadium.h"

#include <array>
#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "screens/stand.h"
#include "world/stadium.h"
#include "world/world.h"

namespace {

// One button for each stand, then a pair for each shop.
enum StadiumButton { first_shop_button = stand_count, leave = first_shop_button + 2 * shop_count };

// Must keep the order of StadiumButton: stands 0 to 3, then a lowering and a raising button for
// each shop, then EXIT at 4 + 2 * 3 = 10.
constexpr std::array<button_rec, leave + 1> stadium_buttons{{
    {9, 60, 55, 62, translatable("MODIFY NORTH STAND")},
    // It begins above its face, since the cursor keys may not take the pointer below row 186.
    {9, 60, 186, 197, translatable("MODIFY SOUTH STAND")},
    {264, 315, 104, 111, translatable("MODIFY EAST STAND")},
    {9, 60, 104, 111, translatable("MODIFY WEST STAND")},
    {70, 94, 181, 188, translatable("DECREASE PROFITS")},
    {95, 121, 181, 188, translatable("INCREASE PROFITS")},
    {185, 210, 180, 187, translatable("DECREASE PROFITS")},
    {211, 236, 180, 187, translatable("INCREASE PROFITS")},
    {264, 289, 137, 144, translatable("DECREASE PROFITS")},
    {290, 315, 137, 144, translatable("INCREASE PROFITS")},
    {264, 319, 176, 199, translatable("EXIT")},
}};

// Where a stand's figures go: the right edges of the columns for places and prices, the first of
// three lines, and the left edge of the word for open or shut.
struct StandPanel {
    int places_right;
    int prices_right;
    int y;
    int state_x;
};

// North, south, east, west, as in stadium_buttons, since one index serves the buttons, the panels
// and the manager's stands.
constexpr std::array<StandPanel, stand_count> stand_panels{
    {{47, 64, 31, 34}, {47, 64, 166, 34}, {302, 319, 80, 290}, {47, 64, 80, 34}}};

struct ShopField {
    int x;
    int y;
};

constexpr std::array<ShopField, shop_count> shop_fields{{{95, 175}, {212, 174}, {289, 131}}};

constexpr int line_height = 9;
constexpr int field_width = 27;
constexpr int field_paper = 67;
constexpr int shut_ink = 4;

void print_figure(int right, int y, int figure) { print_text_right(right, y, std::to_string(figure), white); }

void print_stand(const stand_rec& stand, const StandPanel& panel) {
    print_figure(panel.places_right, panel.y, stand.seats);
    // Prices are held in hundredths and shown in whole units. The division drops the rest, so
    // 12.50 appears as 12.
    print_figure(panel.prices_right, panel.y, stand.seat_price / hundredths_per_unit);
    print_figure(panel.places_right, panel.y + line_height, stand.standing);
    print_figure(panel.prices_right, panel.y + line_height, stand.standing_price / hundredths_per_unit);

    // Zero marks an open stand. Any other value is the week shown by show_opens, less one.
    const bool open = stand.closed_until == 0;
    // Translators: of a stand, in 27 pixels.
    print_limited_string(panel.state_x, panel.y + 2 * line_height, open ? tr("OPEN") : tr("SHUT"), field_width,
                         open ? white : shut_ink, field_paper);
}

void draw_stadium() {
    // Loaded without a fade, so that the picture and the figures printed on it come up together in
    // the fade below.
    fade_pic_swap("STADIUM.DAT", no_fade);
    stadium_text();
    fade_up256();
}

void visit_stand(int stand) {
    // show_opens draws the ground again by itself, so this path returns before the drawing below.
    if (manager_in_turn().stands[stand].closed_until != 0) return show_opens(stand);
    edit_stand(stand);
    draw_stadium();
}

void use_shop_button(int number) {
    // Buttons come in pairs. Number 3 belongs to shop 3 / 2 = 1 and is odd, so it raises that
    // shop's level.
    nudge_profit_level(current_manager, number / 2, number % 2 == 0 ? Nudge::down : Nudge::up);
    stadium_text();
}

} // namespace

void stadium_text() {
    const manager_rec& books = manager_in_turn();
    // Counting comes first because capacity and after_building are printed from its results.
    count_places(current_manager);
    if (build_settings().shows_ground_names) print_centred16by16(0, teams[books.club].ground_name);
    print_figure(58, 123, capacity);
    // The second total is printed only when building work will change the first.
    if (after_building != capacity) print_figure(58, 140, after_building);

    for (int stand = 0; stand < stand_count; ++stand) print_stand(books.stands[stand], stand_panels[stand]);
    for (int shop = 0; shop < shop_count; ++shop) {
        print_limited_string(shop_fields[shop].x, shop_fields[shop].y, std::to_string(books.profit_levels[shop]),
                             field_width, white, field_paper);
    }
}

void show_opens(int stand) {
    fade_pic_swap("STANDS.DAT", no_fade);
    // Translators: the second line is "WEEK " and its number.
    print_string16by16(10, 10, tr("STAND CLOSED UNTIL"));
    // The week shown is one more than the week stored, so a stored 4 reads WEEK 5.
    print_string16by16(10, 28, format_text("%s%d", tr("WEEK "), manager_in_turn().stands[stand].closed_until + 1));
    fade_up256();
    wait_click();
    draw_stadium();
}

void edit_stadium() {
    draw_stadium();
    // choose_button does not return no_button, so an answer that is neither EXIT nor a stand must
    // be a shop's button.
    for (int choice = 0; (choice = choose_button(stadium_buttons)) != leave;) {
        if (choice < first_shop_button) {
            visit_stand(choice);
        } else {
            use_shop_button(choice - first_shop_button);
        }
    }
}
