/*
 * Follows a manager from the offers he gets, through taking and leaving a club, to the running
 * down and renewal of contracts. job_offers lists clubs for a given worth, accept_job and
 * begin_career put him in charge, and leave_job returns the worth he carries to his next search.
 * The contract test needs no world and works on records of its own.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/contracts.h"
#include "world/divisions.h"
#include "world/jobs.h"
#include "world/world.h"

namespace {

constexpr Money fortune = 10'000'000;

// A club listed twice is not accepted either.
bool offers_club(const std::vector<JobOffer>& offers, int club) {
    return std::ranges::count(offers, club, &JobOffer::club) == 1;
}

TEST(Jobs, EachOfFourBeginnersIsOfferedAClubOfHisOwn) {
    for (int seed = 1; seed <= 20; ++seed) {
        seed_world(seed);
        // Managers are placed in turn, so those after the first must be offered a club that no
        // human has taken yet.
        for (int manager = 0; manager < max_managers; ++manager) {
            managers[manager].club = no_club_yet;
            const auto offers = job_offers(manager, beginners_worth);
            ASSERT_FALSE(offers.empty());
            const JobOffer& offer = offers.back();
            EXPECT_FALSE(is_human(offer.club));
            EXPECT_NE(offer.club, division3.back());

            accept_job(manager, "NEWMAN", offer);
            begin_career(manager);
            EXPECT_EQ(&manager_of(offer.club), &managers[manager]);
            EXPECT_EQ(+managers[manager].salary, offer.salary);
            EXPECT_EQ(get_available_cash(manager), 500'000);
            EXPECT_EQ(formation_of(offer.club), preset_formations[0]);
        }
    }
}

TEST(Jobs, NobodyIsOfferedHisOldClubTheWeakestOrTheOneOutsideTheLeague) {
    seed_world();
    std::swap(division3.back(), nonleague.front());
    // Swapping the table entries does not change the club's own record, so its division is set by
    // hand.
    teams[92].division = Division::three;
    // Stronger players keep club 92 from being the weakest, so it can be offered although it took
    // the last place.
    std::ranges::for_each(squad(92), [](player_rec& player) { std::ranges::fill(player.attributes, 50); });
    add_human_manager(5);
    leave_job(0, Parting::resigned);

    const auto offers = job_offers(0, fortune);
    // The four divisions hold 92 clubs, less his old one and the weakest. Club 91 is not among
    // them after the swap.
    EXPECT_EQ(offers.size(), 90U);
    // The last place is read after the offers are made, when club 92 no longer holds it.
    for (const int club : {5, 91, +division3.back()}) EXPECT_FALSE(offers_club(offers, club)) << club;
    EXPECT_EQ(offers.back().club, 92);
    EXPECT_EQ(offers.back().target_position, 4);
    EXPECT_EQ(std::ranges::max(offers, {}, &JobOffer::target_position).target_position, 20);
}

TEST(Jobs, AManagersWorthFollowsHowHeLeft) {
    struct Case {
        int salary;
        Parting parting;
        Money worth;
    };
    // Being sacked lowers 50'000 to 40'000 and resigning raises it to 70'000. A low salary of
    // 5'000 still leaves a sacked manager worth 20'000.
    for (const Case& c : {Case{50'000, Parting::sacked, 40'000}, Case{5'000, Parting::sacked, 20'000},
                          Case{50'000, Parting::resigned, 70'000}}) {
        seed_world();
        add_human_manager(60);
        managers[0].salary = c.salary;
        const JobSeeker seeker = leave_job(0, c.parting);
        EXPECT_EQ(seeker.worth, c.worth);
        EXPECT_EQ(seeker.name, "TESTER");
        EXPECT_FALSE(is_human(60));
        EXPECT_NE(teams[60].manager_name, "TESTER");
    }
}

TEST(Contracts, StayAtZeroUntilRenewedAndRaiseTheStaffsWages) {
    player_rec player{};
    player.contract_years = 2;
    // Two years fall to 1 and then to 0, which counts as run out; a further call stays at 0 and
    // reports the same.
    for (const bool run_out : {false, true, true}) EXPECT_EQ(run_down_contract(player), run_out);

    coach_rec coach{};
    coach.name = "COACH";
    coach.wage = 10'000;
    // A value in this field shows whether letting the contract go clears the attributes as well as
    // the name.
    coach.coaching_values.hidden3 = 9;
    EXPECT_EQ(quoted_pay(coach.wage, 1), 10'000);
    // One year is quoted at the present wage, two with 5 per cent added twice: 10'000, 10'500,
    // 11'025.
    EXPECT_EQ(quoted_pay(coach.wage, 2), 11'025);
    renew_post(coach, 1);
    EXPECT_EQ(+coach.wage, 10'500U);
    renew_post(coach, no_renewal);
    EXPECT_TRUE(coach.name.empty());
    EXPECT_EQ(coach.coaching_values, Attributes{});
}

} // namespace
