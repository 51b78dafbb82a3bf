/*
 * Does a human manager's weekly bookkeeping, and also reopens his stands and heals his players.
 * Takings and costs gather in the week_ fields, and book_week() works them off in a fixed order.
 * The statement is copied from them, the balance is struck from the statement, the bank is settled
 * on the resulting balance and loan, and only then are the fields cleared. Sums are made in Money
 * and limited to the field's range when stored.
 */
#include "world/accounts.h"

#include "world/bank.h"
#include "world/chance.h"
#include "world/world.h"

namespace {

constexpr int maintenance_divisor = 10; // of the gate receipts
// Both rates are per week: 100,000 in the bank earns about 200, and a loan of 100,000 costs about
// 300.
constexpr double credit_rate = 0.002;
constexpr double debit_rate = 0.003;

template <typename Staff>
Money weekly_wage(const Staff& post) {
    // An empty name marks a vacant post, which costs nothing.
    return post.name.empty() ? 0 : weekly_share(post.wage);
}

Money weekly_squad_wages(int club) {
    Money wages = 0;
    for (const player_rec& player : squad(club)) wages += weekly_share(player.salary);
    return wages;
}

void write_statement(manager_rec& books) {
    books.last_balance = books.balance;
    books.stmt_gate = books.week_gate;
    books.stmt_shop = books.week_shop;
    books.stmt_improvements = books.week_building;
    // With other costs of 500 and gate receipts of 12,000, maintenance comes to 500 + 1,200 =
    // 1,700.
    books.stmt_maintenance = saturating_add(books.week_other_costs, books.week_gate / maintenance_divisor);
    books.stmt_loans = books.week_loans;
    books.stmt_purchases = books.week_purchases;
    books.stmt_sales = books.week_sales;
    books.staff_wages = weekly_wage(books.coach) + weekly_wage(books.physio) + weekly_wage(books.scout);
    books.player_wages = weekly_squad_wages(books.club);
}

void strike_balance(manager_rec& books) {
    // Starting from a Money value makes the whole sum a Money sum, instead of one in the type of
    // the fields.
    const Money income = Money{books.stmt_gate} + books.stmt_shop + books.stmt_sales + books.stmt_loans;
    const Money wages = weekly_share(books.salary) + books.staff_wages + books.player_wages;
    const Money spending = Money{books.youth_investment} + books.week_repaid + books.stmt_purchases +
                           books.stmt_maintenance + books.stmt_improvements;
    const Money balance = books.balance + income - wages - spending;
    // A balance of 1,000 with income of 5,000, wages of 4,000 and spending of 5,000 comes to
    // -3,000. The loan then grows by 3,000 and the balance becomes 0.
    if (balance < 0) books.loan = saturating_add(books.loan, -balance);
    books.balance = balance < 0 ? 0 : saturate<std::int32_t>(balance);
}

// This may leave the balance below 0, until next week's overdraft.
void settle_with_bank(manager_rec& books) {
    // strike_balance() has just left the balance at 0 or more, as the unsigned interest needs.
    books.credit_interest = static_cast<std::uint32_t>(books.balance * credit_rate);
    books.debit_interest = static_cast<std::uint32_t>(books.loan * debit_rate);
    const Money repayment = weekly_repayment(books.loan);
    // Interest and repayment both come out of the balance, but only the repayment lowers the loan.
    // With 500 in the bank and a loan of 70,000, the balance becomes 500 + 1 - 210 - 1,000 = -709
    // and the loan 69,000.
    books.balance = saturating_add(books.balance, Money{books.credit_interest} - books.debit_interest - repayment);
    books.loan -= repayment;
}

void clear_week(manager_rec& books) {
    books.week_spectators = books.week_gate = books.week_shop = books.week_loans = books.week_sales = 0;
    books.week_repaid = books.week_purchases = books.week_other_costs = books.week_building = books.week_spare = 0;
}

} // namespace

void reopen_stands(int manager) {
    for (stand_rec& stand : managers[manager].stands) {
        if (stand.closed_until == current_week) stand.closed_until = 0;
    }
}

void book_week(int manager) {
    manager_rec& books = managers[manager];
    write_statement(books);
    strike_balance(books);
    settle_with_bank(books);
    clear_week(books);
}

void heal_injuries(int manager) {
    for (player_rec& player : squad(managers[manager].club)) {
        if (player.injury_weeks > 0) --player.injury_weeks;
        // The second test keeps the count from falling below 0. At a physio skill of 40, an injury
        // of 3 weeks drops to 2, and in about 40 cases of 100 to 1.
        if (player.injury_weeks > 0 && chance(100) < managers[manager].physio.skill) --player.injury_weeks;
    }
}
