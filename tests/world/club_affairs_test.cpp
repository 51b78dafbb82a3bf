/*
 * Covers what a manager can do with his money: borrow and repay, hire and fire staff, build stands
 * and set prices. The functions that judge a request are tested apart from those that carry it
 * out, and they answer with the first objection that applies. Payments go into the week's items
 * and leave the balance alone, so results are read from those items or from the available cash.
 * The fixture seeds the world first, then adds the manager and the staff.
 */
#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/bank.h"
#include "world/stadium.h"
#include "world/staff.h"
#include "world/staff_rolls.h"
#include "world/world.h"

namespace {

class ClubAffairs : public testing::Test {
protected:
    ClubAffairs() {
        seed_world();
        add_human_manager(0);
        staff_create();
    }

    manager_rec& books = managers[0];
};

TEST_F(ClubAffairs, TheBankLendsUpToTheLimit) {
    // With 50'000 of room, one more is refused and leaves the cash unchanged, while the exact
    // amount is granted.
    books.loan = get_loan_limit(0) - 50'000;
    EXPECT_EQ(raise_loan(0, 50'001), LoanAnswer::over_limit);
    EXPECT_EQ(get_available_cash(0), 500'000);
    EXPECT_EQ(raise_loan(0, 50'000), LoanAnswer::granted);
    EXPECT_EQ(+books.loan, get_loan_limit(0));
    EXPECT_EQ(get_available_cash(0), 550'000);

    // The sum is 4'999'999'999, which in 32 bits would wrap to 705'032'703, so it has to be formed
    // in a wider type.
    books.loan = 4'000'000'000;
    EXPECT_EQ(raise_loan(0, 999'999'999), LoanAnswer::over_limit);
}

TEST_F(ClubAffairs, RepayingNeedsNoCashAndTakesNoMoreThanIsOwed) {
    books.balance = 0;
    books.loan = 100'000;
    repay_loan(0, 30'000);
    EXPECT_EQ(+books.loan, 70'000U);
    repay_loan(0, 200'000);
    EXPECT_EQ(+books.loan, 0U);
    // A part payment is booked as repaid, but the 70'000 that clears the loan goes under other
    // costs.
    EXPECT_EQ(+books.week_repaid, 30'000U);
    EXPECT_EQ(+books.week_other_costs, 70'000U);
}

TEST_F(ClubAffairs, ACandidateNeedsAWeeksWagesAndAVacantPost) {
    books.balance = 1000;
    // A week's wage is a forty-second of the yearly one: 42'042 gives 1'001, above the balance,
    // and 42'041 gives exactly 1'000. Wages are judged before the post, so the filled post shows
    // up only in the second answer.
    free_coaches[2].wage = 42'042;
    EXPECT_EQ(judge_hiring(0, Post::coach, 2), Hiring::wage_too_high);
    free_coaches[2].wage = 42'041;
    EXPECT_EQ(judge_hiring(0, Post::coach, 2), Hiring::post_filled);
    books.coach.name.clear();
    EXPECT_EQ(judge_hiring(0, Post::coach, 2), Hiring::possible);

    // Hiring replaces the candidate in his slot, so he is copied beforehand. His successor keeps
    // the skill but has new coaching values and a wage derived from them.
    const coach_rec hired = free_coaches[2];
    hire_candidate(0, Post::coach, 2);
    EXPECT_EQ(books.coach.coaching_values, hired.coaching_values);
    EXPECT_EQ(books.coach.contract_years, 1);
    EXPECT_NE(free_coaches[2].coaching_values, hired.coaching_values);
    EXPECT_EQ(free_coaches[2].skill, hired.skill);
    EXPECT_EQ(+free_coaches[2].wage, coach_average(free_coaches[2]) * 500U);
}

TEST_F(ClubAffairs, FiringPaysOffTheSeasonAndAWeekForEachFurtherYear) {
    books.physio.wage = 21'000;
    books.physio.contract_years = 1;
    current_week = 45;
    // By week 45 no paid weeks of a final contract year remain, and there is no pay-off to offer
    // despite the cash in hand.
    EXPECT_EQ(affordable_pay_off(0, Post::physio), std::nullopt);

    books.physio.contract_years = 3;
    current_week = 10;
    books.balance = 16'999;
    EXPECT_EQ(affordable_pay_off(0, Post::physio), std::nullopt);
    // A week costs 21'000 / 42 = 500. From week 10 there are 32 weeks to week 42, plus one for
    // each of two further years: 34 * 500 = 17'000.
    books.balance = 17'000;
    EXPECT_EQ(affordable_pay_off(0, Post::physio), 17'000);

    fire_employee(0, Post::physio);
    EXPECT_EQ(+books.week_other_costs, 17'000U);
    EXPECT_TRUE(books.physio.name.empty());
    EXPECT_EQ(books.physio.skill, 0);
    EXPECT_FALSE(books.scout.name.empty());

    fire_employee(0, Post::coach);
    EXPECT_EQ(coach_average(books.coach), 0);
}

TEST_F(ClubAffairs, ProposalsAreJudgedByNumberThenPlanningThenCash) {
    using enum PlanningAnswer;
    struct Case {
        Works works;
        int number;
        int cash;
        PlanningAnswer answer;
    };
    // Seats can therefore reach 8'600 and standing 8'100. A new seat costs 100 and a standing
    // place 50, so 7'100 more of them cost 710'000 and 355'000; converting a place costs 60. Cases
    // with no cash show that the number is judged first. Repeating the present number is a bad
    // one, yet converting none is approved.
    books.stands[0].standing = 1000; // beside 1500 seats, of 9600 places at most
    for (const Case& test : std::initializer_list<Case>{
             {Works::seats, 1500, 0, bad_number},
             {Works::seats, 8601, 0, over_maximum},
             {Works::seats, 8600, 709'999, too_dear},
             {Works::seats, 8600, 710'000, approved},
             {Works::standing, 1000, 0, bad_number},
             {Works::standing, 8101, 0, over_maximum},
             {Works::standing, 8100, 354'999, too_dear},
             {Works::standing, 8100, 355'000, approved},
             {Works::conversion, 1001, 0, bad_number},
             {Works::conversion, 1000, 59'999, too_dear},
             {Works::conversion, 1000, 60'000, approved},
             {Works::conversion, 0, 0, approved},
         }) {
        books.balance = test.cash;
        EXPECT_EQ(judge_proposal(0, {0, test.works, test.number}), test.answer) << test.number << " with " << test.cash;
    }
}

TEST_F(ClubAffairs, BuildingClosesAStandForAWeekPerHundredPlaces) {
    current_week = 10;
    // Seats and standing are given as new totals, a conversion as the number moved. Part hundreds
    // count as a full week: 150 more seats close the stand for two weeks, 250 conversions for
    // three.
    start_building(0, {0, Works::seats, 1650});
    start_building(0, {1, Works::standing, 1600});
    start_building(0, {2, Works::conversion, 250});
    start_building(0, {3, Works::conversion, 0});

    const auto state = [&](int index) {
        const stand_rec& stand = books.stands[index];
        return std::array<int, 3>{stand.seats, stand.standing, stand.closed_until};
    };
    EXPECT_EQ(state(0), (std::array{1650, 1500, 12}));
    EXPECT_EQ(state(1), (std::array{1500, 1600, 11}));
    EXPECT_EQ(state(2), (std::array{2250, 1750, 13}));
    EXPECT_EQ(state(3), (std::array{2000, 2000, 0}));
    EXPECT_EQ(+books.week_building, 15'000U + 5'000 + 15'000);

    count_places(0);
    // The first three stands are closed, so the fourth alone counts towards the capacity.
    EXPECT_EQ(capacity, 4000);
    EXPECT_EQ(after_building, 14'250);
}

TEST_F(ClubAffairs, PricesAndProfitsStopAtTheirLimits) {
    // The second pass starts from the upper limits. Even in steps of 10 the price needs just 1'998
    // clicks, so the remaining ones push against the limit.
    for (const auto& [nudge, price, level] : {std::tuple{Nudge::up, 19'990, 999}, {Nudge::down, 10, 0}}) {
        for (int click = 0; click < 2100; ++click) {
            nudge_seat_price(books.stands[0], nudge);
            nudge_profit_level(0, 1, nudge);
        }
        EXPECT_EQ(+books.stands[0].seat_price, price);
        EXPECT_EQ(+books.profit_levels[1], level);
    }
}

} // namespace
