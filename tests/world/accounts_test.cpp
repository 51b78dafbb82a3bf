/*
 * Drives the weekly upkeep of one managed club: booking the accounts, reopening stands, healing
 * injuries, and the board's reviews of debt and league place. The fixture seeds a world and makes
 * the manager of club 75 number 0, so the tests set his books directly, call one step and read the
 * books again. Several expectations depend on what an earlier call left behind, such as the count
 * of weeks over the loan limit.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/accounts.h"
#include "world/board.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/world.h"

namespace {

constexpr int club = 75;

class Accounts : public testing::Test {
protected:
    Accounts() {
        seed_world();
        add_human_manager(club);
    }

    // Clears all wages so that a test's balance moves only by the amounts it sets itself.
    void pay_nobody() {
        books.salary = books.coach.wage = books.physio.wage = books.scout.wage = 0;
        for (player_rec& player : squad(club)) player.salary = 0;
    }

    manager_rec& books = managers[0];
};

TEST_F(Accounts, BookEveryItemOnceAndStartTheNextWeekFromNothing) {
    pay_nobody();
    // Yearly pay is booked as a forty-second part, rounded down: 42'041 gives 1'000, 4'241 gives
    // 100 and 8'441 gives 200. With his name cleared the scout costs nothing, which leaves 200 for
    // the other two staff.
    books.salary = 42'041;
    books.coach.wage = books.physio.wage = books.scout.wage = 4'241;
    books.scout.name.clear();
    squad(club)[0].salary = squad(club)[1].salary = 8'441;
    books.youth_investment = 500;
    books.week_gate = 30'009;
    books.week_shop = 2'000;
    books.week_loans = books.loan = 70'069;
    books.week_sales = 100'000;
    books.week_repaid = 7'000;
    books.week_purchases = 40'000;
    books.week_other_costs = 600;
    books.week_building = 9'000;

    book_week(0);

    // The four incomes add up to 202'078. The 600 of other costs has no term of its own because it
    // is contained in the 3'600 of maintenance.
    constexpr int struck = 500'000 + 202'078 - 1'000 - 200 - 400 - 500 - 7'000 - 40'000 - 3'600 - 9'000;
    EXPECT_EQ(+books.last_balance, 500'000);
    EXPECT_EQ(+books.stmt_maintenance, 3'600U);
    // On the struck balance of 640'378 the club earns a five-hundredth, 1'280. The loan of 70'069
    // costs 3 per thousand, 210, and a seventieth of it, 1'000, is paid back.
    EXPECT_EQ(+books.balance, struck + 1'280 - 210 - 1'000);
    EXPECT_EQ(+books.loan, 69'069U);
    // Available cash also counts the current week's items, so it equals the balance only once
    // those have been cleared.
    EXPECT_EQ(get_available_cash(0), +books.balance);
}

TEST_F(Accounts, TurnAnOverdraftIntoALoanAndNeverWrap) {
    constexpr Money richest = std::numeric_limits<std::int32_t>::max();
    constexpr Money most = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        Money balance, loan, sales, purchases, new_balance, new_loan;
    };
    pay_nobody();
    // An overdraft of 1'000 becomes a loan, which then costs 3 in interest and 14 in repayment:
    // balance -17, loan 986. A loan of 69 is too small for either charge. The last two cases hold
    // the balance and the loan at the top of their 32-bit ranges.
    for (const Case& c :
         {Case{0, 0, 0, 1'000, -17, 986}, Case{0, 69, 0, 0, 0, 69}, Case{richest, 0, most, 0, richest, 0},
          Case{0, most, 0, most, -74'241'576, most - most / 70}}) {
        books.balance = c.balance;
        books.loan = c.loan;
        books.week_sales = c.sales;
        books.week_purchases = c.purchases;
        book_week(0);
        EXPECT_EQ(+books.balance, c.new_balance);
        EXPECT_EQ(+books.loan, c.new_loan);
    }
}

TEST_F(Accounts, ReopenStandsAndHealInjuries) {
    current_week = books.stands[0].closed_until = 12;
    books.stands[1].closed_until = 13;
    reopen_stands(0);
    EXPECT_EQ(books.stands[0].closed_until, 0);
    EXPECT_EQ(books.stands[1].closed_until, 13);

    squad(club)[0].injury_weeks = 1;
    squad(club)[1].injury_weeks = 5;
    // The second pass continues from the first: a physio of 100 takes two weeks off, 5 to 3, and
    // one of 0 takes one, 3 to 2. An injury already at 0 stays there.
    for (const auto& [physio, weeks_left] : {std::pair{100, 3}, {0, 2}}) {
        books.physio.skill = physio;
        heal_injuries(0);
        EXPECT_EQ(+squad(club)[0].injury_weeks, 0);
        EXPECT_EQ(+squad(club)[1].injury_weeks, weeks_left);
    }
}

TEST_F(Accounts, TheBoardSellsTheBestPlayerInTheFourthWeekRunningOverTheLimit) {
    const Money limit = get_loan_limit(0);
    // A loan exactly at the limit restarts the count, so neither run of three reaches a fourth
    // week. The last round leaves the loan one over, which makes the review after the loop the
    // fourth.
    for (const int excess : {1, 1, 1, 0, 1, 1, 1}) {
        books.loan = limit + excess;
        EXPECT_FALSE(review_borrowing(0));
    }
    player_rec& star = squad(club)[5];
    star.name = "STAR";
    std::ranges::fill(star.attributes, 70);
    // The price has to be worked out before the sale, which takes the player out of the slot that
    // star refers to.
    const Money value = player_value(star, 35, Valuation::marked_down);
    const int size = teams[club].squad_size;
    teams[80].squad_size = 3;

    EXPECT_TRUE(review_borrowing(0));
    EXPECT_EQ(teams[club].squad_size, size - 1);
    EXPECT_EQ(squad(80).back().name, "STAR");
    EXPECT_EQ(+books.loan, 0U);
    EXPECT_EQ(+books.balance, 500'000 + value - limit - 1);
    EXPECT_EQ(books.weeks_over_limit, 0);
}

TEST_F(Accounts, TheBoardStopsWhenNobodyIsLeftToSell) {
    // The loan is far beyond what the squad can fetch, so selling has to end with the last player
    // and not with the debt.
    books.loan = 4'000'000'000;
    books.weeks_over_limit = 3;
    EXPECT_TRUE(review_borrowing(0));
    EXPECT_EQ(teams[club].squad_size, 0);
    EXPECT_GT(+books.loan, get_loan_limit(0));
}

TEST_F(Accounts, TheBoardJudgesByPlaceAndSupportAndCountsTheNonLeagueAsLast) {
    struct Case {
        int place;
        float support;
        BoardMood mood;
        int next_target;
    };
    for (const Case& c : {Case{2, 1.21F, BoardMood::ecstatic, 10}, Case{10, 1, BoardMood::happy, 13},
                          Case{10, 0.79F, BoardMood::worried, 13}, Case{19, 2, BoardMood::dissatisfied, 20},
                          Case{0, 1, BoardMood::dissatisfied, 20}}) {
        // Places count from 1, and 0 moves the club out of the league. The club is looked up anew
        // because the previous case has already moved it.
        std::swap(*std::ranges::find(division3, club), c.place > 0 ? division3[c.place - 1] : nonleague[0]);
        teams[club].support = c.support;
        books.target_position = 10;
        EXPECT_EQ(board_mood(0), c.mood) << c.place;
        set_next_target(0);
        EXPECT_EQ(books.target_position, c.next_target) << c.place;
    }
}

} // namespace
