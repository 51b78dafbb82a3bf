/*
 * Shows the current manager's weekly statement and offers a way to the bank. The figures are read
 * from his record, and a few are derived on the spot, such as weekly shares and the profit. They
 * are laid out as label and amount pairs in two columns, with totals across the full width below.
 */
#include "screens/finances.h"

#include <array>
#include <initializer_list>
#include <string>

#include "language/language.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "screens/bank.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "world/bank.h"
#include "world/manager.h"

namespace {

// Positions in the button table below, so both must change together.
enum FinanceButton { leave, visit_bank };

constexpr std::array<button_rec, 2> finance_buttons{{
    {262, 312, 175, 193, translatable("EXIT")},
    {178, 228, 174, 193, translatable("VISIT LOAN OFFICER")},
}};

struct Column {
    int left;
    int right;
};

constexpr Column income{23, 153};
constexpr Column spending{175, 310};
// Spans both columns: labels start at the income side's left edge, and amounts use the spending
// side's right edge.
constexpr Column totals{income.left, spending.right};
constexpr int line_height = 7;

struct Item {
    std::string_view label;
    Money amount;
};

// Each item moves down 7 pixels. The eight spending items run from y 45 to 94, which leaves room
// above the totals at 108.
void print_items(Column column, int y, std::initializer_list<Item> items) {
    for (const Item& item : items) {
        print_gold(column.left, y, item.label);
        print_gold_right(column.right, y, std::to_string(item.amount));
        y += line_height;
    }
}

} // namespace

void finance_text() {
    const manager_rec& books = manager_in_turn();
    print_string16by16(3, 3, tr("FINANCES"));
    print_items(income, 45,
                {{tr("GATE RECEIPTS"), books.stmt_gate},
                 {tr("SHOP PROFITS"), books.stmt_shop},
                 {tr("LOANS RECEIVED"), books.stmt_loans},
                 {tr("CREDIT INTEREST"), books.credit_interest},
                 {tr("PLAYER SALES"), books.stmt_sales}});
    // The salary is stored as a yearly sum, so it is cut to a week's share to match the other
    // weekly items.
    print_items(spending, 45,
                {{tr("MANAGER SALARY"), weekly_share(books.salary)},
                 {tr("STAFF WAGES"), books.staff_wages},
                 {tr("PLAYER WAGES"), books.player_wages},
                 {tr("YOUTH INVESTMENT"), books.youth_investment},
                 {tr("PLAYER PURCHASES"), books.stmt_purchases},
                 {tr("DEBIT INTEREST"), books.debit_interest},
                 {tr("MAINTENANCE"), books.stmt_maintenance},
                 {tr("IMPROVEMENTS"), books.stmt_improvements}});
    print_items(totals, 108, {{tr("THIS WEEK BALANCE"), books.balance}, {tr("LAST WEEK BALANCE"), books.last_balance}});
    // The conversion comes first, so the subtraction is done in Money. A balance of 1200 after 900
    // gives a profit of 300.
    print_items(totals, 129, {{tr("PROFIT"), Money{books.balance} - books.last_balance}});
    print_items(totals, 142, {{tr("WEEKLY REPAYMENTS"), weekly_repayment(books.loan)}});
    print_items(totals, 152, {{tr("BANK LOAN "), books.loan}});
}

void finances() {
    fade_pic_swap("FIANCES.DAT", no_fade);
    // The text is drawn before the fade-up, so that the figures appear together with the picture.
    finance_text();
    fade_up256();

    if (choose_button(finance_buttons) == visit_bank) bank();
}
