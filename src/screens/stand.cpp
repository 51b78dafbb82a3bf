/*
 * Lets the manager in turn build on one of his stands, convert it or nudge its ticket prices.
 * edit_stand draws the stand once, then loops on the buttons and works on his own stand record.
 * Building goes through build, which hands over to a proposal and then redraws the whole picture;
 * a price change shows only through the reprint that ends each pass.
 */
#include "screens/stand.h"

#include <array>
#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/graph.h"
#include "screens/building.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "world/stadium.h"

namespace {

// The values are indexes into stand_buttons, so both must keep the same order.
enum StandButton {
    add_seats,
    add_standing,
    convert,
    raise_seat_price,
    lower_seat_price,
    raise_standing_price,
    lower_standing_price,
    leave
};

constexpr std::array<button_rec, 8> stand_buttons{{
    {166, 206, 67, 86, translatable("ADD SEATS")},
    {163, 210, 88, 105, translatable("ADD STANDING")},
    {213, 260, 87, 105, translatable("CONVERT TO SEATS")},
    {238, 245, 149, 155, translatable("INCREASE PRICE")},
    {238, 245, 158, 164, translatable("DECREASE PRICE")},
    {238, 245, 167, 173, translatable("INCREASE PRICE")},
    {238, 245, 176, 182, translatable("DECREASE PRICE")},
    {260, 319, 171, 199, translatable("EXIT")},
}};

constexpr std::array<std::string_view, stand_count> stand_names{
    translatable("NORTH STAND"), translatable("SOUTH STAND"), translatable("EAST STAND"), translatable("WEST STAND")};

// Prices are whole numbers of hundredths, split over two boxes: 1205 prints as 12 and 05, the %02d
// keeping the leading zero.
void print_price(int y, int price) {
    const int bottom = y + big_glyph_size - 1;
    print_in_box({142, 190, y, bottom}, std::to_string(price / hundredths_per_unit));
    print_in_box({194, 230, y, bottom}, format_text("%02d", price % hundredths_per_unit));
}

void draw_stand(int stand) {
    fade_pic_swap("STANDED.DAT", no_fade);
    edit_stand_text(stand);
    fade_up256();
}

// A stand with a nonzero closed_until ignores the building buttons. The proposal returns nothing,
// so the picture is redrawn whether or not it led to any building.
void build(void (*proposal)(int), int stand) {
    if (manager_in_turn().stands[stand].closed_until != 0) return;
    proposal(stand);
    draw_stand(stand);
}

} // namespace

void edit_stand_text(int stand) {
    const stand_rec& record = manager_in_turn().stands[stand];
    print_text_right(73, 78, tr("seats"), white);
    // Translators: standing places, in 53 pixels.
    print_text_right(73, 95, tr("stands"), white);
    print_text_right(114, 123, tr("MAXIMUM CAPACITY"), white);
    print_text_right(136, 157, tr("seat price"), white);
    print_text_right(136, 174, tr("standing price"), white);

    print_string16by16(42, 33, tr(stand_names[stand]));
    rj_print16by16(158, 71, std::to_string(record.seats));
    rj_print16by16(158, 89, std::to_string(record.standing));
    rj_print16by16(199, 118, std::to_string(capacity));
    print_price(150, record.seat_price);
    print_price(168, record.standing_price);
}

void edit_stand(int stand) {
    // This must stay a reference: the price buttons change the manager's record through it.
    stand_rec& record = manager_in_turn().stands[stand];
    draw_stand(stand);
    for (;;) {
        switch (choose_button(stand_buttons)) {
        case add_seats:
            build(build_seats, stand);
            break;
        case add_standing:
            build(build_standing, stand);
            break;
        case convert:
            build(convert_standing, stand);
            break;
        case raise_seat_price:
            nudge_seat_price(record, Nudge::up);
            break;
        case lower_seat_price:
            nudge_seat_price(record, Nudge::down);
            break;
        case raise_standing_price:
            nudge_standing_price(record, Nudge::up);
            break;
        case lower_standing_price:
            nudge_standing_price(record, Nudge::down);
            break;
        case leave:
            return;
        }
        // Each break leaves only the switch, so every choice but leave comes here, where the
        // changed record is read again.
        edit_stand_text(stand);
    }
}
