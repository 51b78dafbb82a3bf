/*
 * Shows the current manager's staff and what they cost, and lets him fire them, set the weekly
 * youth investment or go on to related screens. draw_staff_screen loads the picture and saves it
 * in the screen bank. draw_figures restores it from there and prints everything over it, which
 * also clears away questions and refusals. A visit to another screen ends with the picture loaded
 * and saved anew, while firing and investing need only the figures.
 */
#include "screens/staff.h"

#include <array>
#include <string>

#include "language/format_text.h"
#include "language/language.h"
#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/finances.h"
#include "screens/injuries.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "screens/recruitment.h"
#include "screens/transfers.h"
#include "world/staff.h"

namespace {

// Each value is an index into staff_buttons, so an entry added to one must be added at the same
// place in the other.
enum StaffButton {
    recruit,
    fire_coach,
    fire_scout,
    open_transfers,
    fire_physio,
    open_injuries,
    invest_in_youth,
    leave,
    open_finances
};

constexpr std::array<button_rec, 9> staff_buttons{{
    {262, 313, 117, 137, translatable("RECRUITMENT")},
    {17, 63, 170, 186, translatable("FIRE COACH")},
    {89, 140, 117, 136, translatable("FIRE SCOUT")},
    {139, 183, 75, 94, translatable("TRANSFERS")},
    {189, 240, 119, 136, translatable("FIRE PHYSIO")},
    {267, 306, 67, 97, translatable("INJURIES")},
    {89, 185, 155, 170, translatable("CLICK TO CHANGE")},
    {264, 319, 177, 199, translatable("EXIT")},
    {262, 303, 22, 49, translatable("FINANCES")},
}};

// Serves twice: the figure is printed at its top left corner, and ask_number blacks it out and
// reads the new figure there.
constexpr button_rec youth_box{89, 184, 155, 170};
constexpr int youth_digits = 6;
constexpr int refusal_pause_ms = 2000;

void print_figure(int x, int y, Money figure) { print_gold(x, y, std::to_string(figure)); }

void print_contract(Post post, int y) {
    const StaffMember member = employee(current_manager, post);
    // An empty name marks a post that nobody holds. fire() relies on the same sign.
    if (member.name.empty()) return print_gold(49, y, tr("NONE EMPLOYED"));
    print_gold(49, y, member.name);
    print_figure(128, y, member.wage);
    print_figure(180, y, member.contract_years);
}

void print_coach(int x, const coach_rec& coach) {
    print_figure(x, 83, coach.skill);
    print_figure(x, 90, coach.age);
    // The values stand 7 apart from y 97, so the third is at 97 + 14 = 111.
    for (int skill = 0; skill < skill_count; ++skill) print_figure(x, 97 + 7 * skill, coach.coaching_values[skill]);
    print_figure(x, 154, coach.training_count);
}

void print_age_and_skill(int x, const staff_rec& member) {
    print_figure(x, 83, member.age);
    print_figure(x, 90, member.skill);
}

void draw_figures() {
    restore_screen(screen_bank);
    staff_text();
    // Padded to six characters, the same as youth_digits, so shorter sums keep their last digit in
    // the same place.
    print_string16by16(youth_box.x1, youth_box.y1, format_text("%6lu", manager_in_turn().youth_investment));
}

void draw_staff_screen() {
    fade_pic_swap("STAFF2.DAT");
    // Must come before draw_figures, which takes the bank's picture as its clean background.
    // Figures saved with it could not be wiped.
    save_screen(screen_bank);
    draw_figures();
}

void visit(void (*screen)()) {
    // The sub-screen may use the screen bank for a picture of its own, so restoring from the bank
    // would not be enough afterwards.
    screen();
    draw_staff_screen();
}

void fire(Post post) {
    const std::string_view name = employee(current_manager, post).name;
    // With nobody in the post there is nothing to ask, and the screen stays as it is.
    if (name.empty()) return;

    // Holds the cost of ending the contract if the manager can pay it, and is empty otherwise.
    if (const auto cost = affordable_pay_off(current_manager, post)) {
        // Translators: the keys are Y and N in every language.
        const std::string question = format_text(tr("PRESS Y TO FIRE %s AT A COST OF %lu"), name, *cost);
        print_text_centred(screen_centre, 194, question, white);
        if (answer_is_yes()) fire_employee(current_manager, post);
    } else {
        print_text(100, 185, tr("NOT ENOUGH CASH TO"), white);
        print_text(100, 192, tr("PAY OFF HIS CONTRACT"), white);
        pc::delay(refusal_pause_ms);
        // Clicks made while the message stood are dropped, or they could strike a button once the
        // menu runs again.
        forget_presses();
    }
    // Reached after a yes, a no and a refusal alike. It wipes the message and shows the post as it
    // now is.
    draw_figures();
}

void ask_youth_investment() {
    // Enter without digits sets the investment to 0. Six digits allow 999999 at most.
    set_youth_investment(current_manager, ask_number(youth_box, youth_digits).value_or(0));
    draw_figures();
}

} // namespace

// Wipes nothing itself, so the clean picture must be restored before it is called again, as
// draw_figures does.
void staff_text() {
    print_contract(Post::coach, 39);
    print_contract(Post::physio, 47);
    print_contract(Post::scout, 55);
    print_coach(60, manager_in_turn().coach);
    print_age_and_skill(124, manager_in_turn().scout);
    print_age_and_skill(225, manager_in_turn().physio);
    print_gold(youth_box.x1, 143, tr("WEEKLY YOUTH INVESTMENT"));
}

void staff_screen() {
    draw_staff_screen();
    for (;;) {
        // An answer without a case, such as no_button, simply runs the menu again.
        switch (screen_menu(staff_buttons)) {
        case recruit:
            visit(hire_staff);
            break;
        case open_transfers:
            visit(transfers);
            break;
        case open_injuries:
            visit(show_injuries);
            break;
        case open_finances:
            visit(finances);
            break;
        case fire_coach:
            fire(Post::coach);
            break;
        case fire_scout:
            fire(Post::scout);
            break;
        case fire_physio:
            fire(Post::physio);
            break;
        case invest_in_youth:
            ask_youth_investment();
            break;
        case leave:
            return;
        }
    }
}
