/*
 * Shows the current manager's loan and lets him raise or lower it until he picks the exit. Each
 * change asks for an amount, passes it to the world's loan functions and then draws the loan again
 * from the manager's record, so the screen keeps no figure of its own.
 */
#include "screens/bank.h"

#include <array>
#include <string>

#include "language/language.h"
#include "pc/timer.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "world/bank.h"
#include "world/manager.h"

namespace {

enum BankButton { increase_loan, decrease_loan, leave };

constexpr std::array<button_rec, 3> bank_buttons{{
    {91, 152, 99, 122, translatable("INCREASE LOAN")},
    {161, 222, 99, 122, translatable("DECREASE LOAN")},
    {262, 312, 175, 193, translatable("EXIT")},
}};

constexpr button_rec loan_box{84, 227, 68, 83};
constexpr int amount_digits = 9;
constexpr int refusal_pause_ms = 2500;

void draw_loan() { print_in_box(loan_box, std::to_string(manager_in_turn().loan)); }

void draw_bank() {
    fade_pic_swap("BANK.DAT", no_fade);
    // Translators: 42 pixels.
    print_text(138, 53, tr("loan"), white);
    draw_loan();
    print_gold(91, 128, tr("LOAN LIMIT"));
    print_gold(200, 128, std::to_string(get_loan_limit(current_manager)));
    fade_up256();
}

// No number entered counts as 0, so the callers need no case for it. The strip is a named object
// so that it lasts until the entry is over.
Money ask_amount() {
    const HelpStrip strip;
    print_text(help_strip.x1, help_strip.y1, tr("Enter amount"), white);
    return ask_number(loan_box, amount_digits).value_or(0);
}

void show_refusal() {
    print_gold(50, 190, tr("LOAN REFUSED BY CHAIRMAN"));
    pc::delay(refusal_pause_ms);
    // The whole picture is drawn anew to get rid of the refusal.
    draw_bank();
}

} // namespace

void bank() {
    draw_bank();
    for (;;) {
        switch (screen_menu(bank_buttons)) {
        case increase_loan:
            if (raise_loan(current_manager, ask_amount()) == LoanAnswer::over_limit) show_refusal();
            break;
        case decrease_loan:
            repay_loan(current_manager, ask_amount());
            break;
        case leave:
            return;
        }
        // The amount was typed in the loan's own box, so the loan has to be put back even if it
        // did not change.
        draw_loan();
        debounce();
    }
}
