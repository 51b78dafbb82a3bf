#pragma once

#include "world/money.h"

/// What the weekly accounts pay back of a loan.
constexpr Money weekly_repayment(Money loan) { return loan / 70; }

enum class LoanAnswer { granted, over_limit };

/// Adds to the loan at once; the money reaches the balance with the next weekly accounts.
LoanAnswer raise_loan(int manager, Money amount);

/// Repays no more than is owed. The cash is not looked at: the next weekly accounts turn a deficit back into loan.
void repay_loan(int manager, Money amount);
