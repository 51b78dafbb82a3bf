/*
 * Offers no renewal or a term of some years, with the pay quoted for each, and returns the index
 * of the chosen button as the answer. The page is drawn over the picture in the screen bank before
 * the pointer appears, and the pointer is erased again before the caller goes on.
 */
#include "screens/renew_contract.h"

#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "screens/prompt.h"
#include "world/contracts.h"
#include "world/world.h"

namespace {

// A button's index is its number of years.
constexpr std::array<button_rec, longest_contract + 1> term_buttons{{
    {10, 100, 70, 89},
    {10, 100, 90, 109},
    {10, 100, 110, 129},
    {10, 100, 130, 149},
    {10, 100, 150, 169},
    {10, 100, 170, 189},
}};

void draw_question(std::string_view subject, std::string_view title, Money amount) {
    restore_screen(screen_bank);
    print_string16by16(10, 10, tr("CONTRACT RENEWAL"));
    const std::string_view manager = teams[current_club()].manager_name;
    // Translators: %s is the manager. The next text goes on with a name and "PLAYER", "COACH" or the like.
    print_text(10, 40, format_text(tr("%s PLEASE SELECT CONTRACT LENGTH"), manager), white);
    print_text(10, 48, format_text(tr("FOR %s, %s."), subject, title), white);
    // These lines must keep the order of term_buttons, because a click is judged by the button and
    // not by the text beside it.
    print_notice(10, 70, {tr("NO RENEWAL"), tr("1 YEAR"), tr("2 YEARS"), tr("3 YEARS"), tr("4 YEARS"), tr("5 YEARS")});
    // Index 0 is no renewal and has no pay to quote. The figure for 3 years stands at y 130 + 7 =
    // 137.
    for (int years = 1; years <= longest_contract; ++years) {
        print_text(160, term_buttons[years].y1 + 7, std::to_string(quoted_pay(amount, years)), white);
    }
}

} // namespace

int renew_contract(std::string_view subject, std::string_view title, Money amount) {
    new_picture();
    draw_question(subject, title, amount);
    draw_mouse();
    const int years = choose_button(term_buttons);
    debounce();
    erase_mouse();
    return years;
}
