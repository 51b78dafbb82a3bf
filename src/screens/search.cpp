/*
 * Edits the limits of a transfer search: a minimum and a maximum for the age and eight skills, a
 * highest price, and a position. One table of boxes and arrows drives it. A button's index divided
 * by 3 gives the field and the remainder gives the action, and limit_in_field turns the field into
 * a reference to its value. The clean picture is kept in picture_bank and restored before figures
 * are printed, so a new position's image has to be saved there first.
 */
#include "screens/search.h"

#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/prompt.h"

namespace {

// A limit's box, into which it is typed, and its two arrows.
enum LimitButton { type_limit, raise_limit, lower_limit, buttons_per_limit };
using LimitButtons = std::array<button_rec, buttons_per_limit>;

// A minimum and a maximum for the age and for each of shown_skills, and last the price.
constexpr auto limit_buttons = std::to_array<LimitButtons>({
    {{{70, 101, 66, 81}, {57, 67, 67, 72}, {57, 67, 76, 81}}},
    {{{117, 148, 66, 84}, {103, 112, 66, 72}, {103, 112, 76, 81}}},
    {{{70, 101, 84, 99}, {57, 67, 85, 90}, {57, 67, 94, 99}}},
    {{{117, 148, 84, 99}, {103, 112, 84, 90}, {103, 112, 94, 99}}},
    {{{70, 101, 102, 117}, {57, 67, 103, 108}, {57, 67, 112, 117}}},
    {{{117, 148, 102, 117}, {103, 112, 102, 108}, {103, 112, 112, 117}}},
    {{{70, 101, 120, 135}, {57, 67, 121, 126}, {57, 67, 130, 135}}},
    {{{117, 148, 120, 135}, {103, 112, 120, 126}, {103, 112, 130, 135}}},
    {{{70, 101, 138, 153}, {57, 67, 138, 144}, {57, 67, 148, 153}}},
    {{{117, 148, 138, 153}, {103, 112, 138, 144}, {103, 112, 148, 153}}},
    {{{225, 256, 84, 99}, {214, 222, 85, 90}, {214, 222, 93, 98}}},
    {{{272, 303, 84, 99}, {259, 268, 85, 90}, {259, 268, 93, 98}}},
    {{{225, 256, 102, 117}, {214, 222, 103, 108}, {214, 222, 111, 116}}},
    {{{272, 303, 102, 117}, {259, 268, 103, 108}, {259, 268, 111, 116}}},
    {{{225, 256, 120, 135}, {214, 222, 121, 126}, {214, 222, 129, 134}}},
    {{{272, 303, 120, 135}, {259, 268, 121, 126}, {259, 268, 129, 134}}},
    {{{225, 256, 138, 153}, {214, 222, 139, 144}, {214, 222, 147, 152}}},
    {{{272, 303, 138, 153}, {259, 268, 139, 144}, {259, 268, 147, 152}}},
    {{{100, 230, 176, 192}, {85, 95, 177, 182}, {85, 95, 186, 191}}},
});

// Follows the lines of limit_buttons after the age: four skills down the left half of the screen,
// then four down the right. Both tables must change together.
constexpr std::array shown_skills{Attribute::pace,    Attribute::passing,  Attribute::control,  Attribute::saving,
                                  Attribute::stamina, Attribute::shooting, Attribute::tackling, Attribute::heading};

constexpr int field_count = limit_buttons.size();
// The 9 pairs take fields 0 to 17, which leaves 18 for the price.
constexpr int price_field = field_count - 1;
constexpr int no_field = -1;
constexpr int price_digits = 8;
constexpr int range_digits = 2;

// The 19 fields use buttons 0 to 56, so next_position is 57 and leave is 58.
enum SearchButton { next_position = field_count * buttons_per_limit, leave };

// Lays the fields' buttons end to end. Button 7 is field 7 / 3 = 2 with action 7 % 3 = 1, the
// arrow that raises the lowest pace. edit_search_limits takes the index apart the same way.
constexpr auto search_btns = [] {
    std::array<button_rec, leave + 1> buttons;
    for (int button = 0; button < next_position; ++button) {
        buttons[button] = limit_buttons[button / buttons_per_limit][button % buttons_per_limit];
    }
    buttons[next_position] = {240, 284, 0, 64};
    buttons[leave] = {260, 319, 171, 199, translatable("EXIT")};
    return buttons;
}();

// As constant as `limits` is.
auto& limit_in_field(auto& limits, int field) {
    if (field == price_field) return limits.max_price;
    const int line = field / 2;
    auto& range = line == 0 ? limits.age : limits.skills[index_of(shown_skills[line - 1])];
    return field % 2 == 0 ? range.min : range.max;
}

void display_limits(const TransferSearchLimits& limits, int blank_field = no_field) {
    // Starting from the clean picture keeps digits of a longer number from showing beside a
    // shorter one.
    restore_screen(picture_bank);
    for (int field = 0; field < field_count; ++field) {
        const button_rec& box = limit_buttons[field][type_limit];
        if (field == blank_field) {
            black_out(box);
        } else {
            rj_print16by16(box.x2, box.y1, std::to_string(limit_in_field(limits, field)));
        }
    }
}

void edit_limit(TransferSearchLimits& limits, int field, int action) {
    // Refers to the value inside `limits`, so the assignments below change the caller's limits
    // directly.
    Money& limit = limit_in_field(limits, field);
    if (action == type_limit) {
        const button_rec& box = limit_buttons[field][type_limit];
        display_limits(limits, field);
        // Enter without digits keeps the old limit, while a typed 0 replaces it.
        limit = ask_number(box.x1, box.y1, field == price_field ? price_digits : range_digits).value_or(limit);
    } else {
        const Dial& dial = field == price_field ? max_price_dial : range_dial;
        limit = dial.nudged(limit, action == raise_limit ? Nudge::up : Nudge::down);
    }
}

// The image becomes part of the clean picture.
void show_position(const TransferSearchLimits& limits, std::span<const image_block> images) {
    restore_screen(picture_bank);
    put_image(239, 0, images[limits.position]);
    // Must come before display_limits. Figures saved with the picture would show through each
    // later redraw.
    save_screen();
    display_limits(limits);
}

} // namespace

void edit_search_limits(TransferSearchLimits& limits, std::span<const image_block> position_images) {
    fade_pic_swap("SEARCH.DAT");
    show_position(limits, position_images);
    // Only EXIT ends the loop. A pass that returns no_button matches neither branch and redraws
    // nothing.
    for (int button = 0; (button = screen_menu(search_btns)) != leave;) {
        if (button == next_position) {
            // Steps up through the positions to any_position, then starts again at 0.
            limits.position = limits.position == any_position ? 0 : limits.position + 1;
            show_position(limits, position_images);
            debounce();
        } else if (button != no_button) {
            edit_limit(limits, button / buttons_per_limit, button % buttons_per_limit);
            display_limits(limits);
        }
    }
}
