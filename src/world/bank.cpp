/*
 * Raises and repays a manager's loan and books each movement in his week's figures, which saturate
 * rather than overflow.
 */
#include "world/bank.h"

#include "world/manager.h"

LoanAnswer raise_loan(int manager, Money amount) {
    manager_rec& books = managers[manager];
    if (books.loan + amount > get_loan_limit(manager)) return LoanAnswer::over_limit;
    books.loan += amount;
    books.week_loans = saturating_add(books.week_loans, amount);
    return LoanAnswer::granted;
}

void repay_loan(int manager, Money amount) {
    manager_rec& books = managers[manager];
    if (amount <= books.loan) {
        books.week_repaid = saturating_add(books.week_repaid, amount);
        books.loan -= amount;
    } else {
        // Asked for 500 against a loan of 300, this books 300 and leaves nothing owing.
        books.week_other_costs = saturating_add(books.week_other_costs, books.loan);
        books.loan = 0;
    }
}
