/*
 * Works out how many people come to a match and what they bring in. The demand comes from both
 * clubs' standings, the occasion and the home club's support. At a human manager's ground it is
 * turned into spectators stand by stand, according to places and prices, and the takings are
 * booked to his week. At other grounds the demand itself is the attendance, with no limit of
 * places.
 */
#include "match/engine/gate.h"

#include <algorithm>

#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/formulas.h"
#include "world/world.h"

namespace {

constexpr Money away_share_per_spectator = 5;

// The seats or the terrace of one stand.
struct Places {
    int count;
    int price;
    int fair_price;
};

float squared(float value) { return value * value; }

float pull_of(Competition competition, Division home_division) {
    // A division of index 0 pulls 650, as much as a match outside the league, and each further
    // division 100 less.
    return is_league(competition) ? 750.0F - 100.0F * (index_of(home_division) + 1) : 650.0F;
}

int open_capacity(const manager_rec& manager) {
    int capacity = 0;
    for (const stand_rec& stand : manager.stands)
        if (stand.closed_until == 0) capacity += stand.seats + stand.standing;
    return capacity;
}

float spectators_for(const Places& places, float demand, int capacity) {
    const auto count = static_cast<float>(places.count);
    // Free places fill up whatever the demand. Leaving early when there are none also avoids
    // dividing by a capacity of 0.
    if (places.count == 0 || places.price == 0) return count;
    const float share = count / capacity;
    // With a demand of 20000, 5000 places out of 20000 have a share of 5000. At twice the fair
    // price only 1250 of them come, and at half of it the fourfold demand is capped at 5000.
    return std::min(demand * share * squared(places.fair_price) / squared(places.price), count);
}

float sell_tickets(manager_rec& manager, const Places& places, float demand) {
    const float spectators = spectators_for(places, demand, open_capacity(manager));
    manager.week_spectators = saturate<std::uint32_t>(static_cast<std::int64_t>(manager.week_spectators + spectators));
    manager.week_gate = saturating_add(manager.week_gate, static_cast<Money>(places.price / 100.0F * spectators));
    return spectators;
}

// Shops that ask for no profit at all make none, as a free ticket takes nothing.
Money shop_income(const manager_rec& manager, float spectators) {
    const int levels = manager.profit_levels[0] + manager.profit_levels[1] + manager.profit_levels[2];
    if (levels == 0) return 0;
    const float mean = levels / static_cast<float>(shop_count);
    // Income falls with the square of the mean level: a mean of 100 brings 4 per spectator, a mean
    // of 200 only 1.
    return static_cast<Money>(spectators * (40000.0F / squared(mean)));
}

} // namespace

float crowd_demand(int home_standing, int away_standing, float pull, float support) {
    constexpr float below_the_league = league_club_count + 1;
    const float home = below_the_league - home_standing;
    const float away = below_the_league - away_standing;
    // With a pull of 650, a support of 1 and values of 80 for home and 40 for away, this gives 330
    // * 80 + 80 * 40 = 29600. The home part is greatest at an eighth of the pull, here about 81,
    // and shrinks beyond it.
    return std::max(((pull - 4.0F * home) * home + 80.0F * away) * support, 0.0F);
}

float admit_crowd(int a, int b) {
    const fixture_rec& fixture = current_fixture();
    const int home_standing = game_position(a);
    const int away_standing = game_position(b);
    float crowd =
        crowd_demand(home_standing, away_standing, pull_of(fixture.competition, teams[a].division), teams[a].support);

    if (is_human(a)) crowd = gate_receipts(teams[a].manager, crowd);
    if (is_cup(fixture.competition) && fixture.tie_mode != TieMode::two_legs && is_human(b)) {
        manager_rec& visitor = manager_of(b);
        visitor.week_gate = saturating_add(visitor.week_gate, away_share_per_spectator * static_cast<Money>(crowd));
    }
    return crowd;
}

float gate_receipts(int manager, float demand) {
    manager_rec& record = managers[manager];
    // Divisions that come after three are measured by the fair prices of division three.
    const Stands& fair_stands = initial_stands[index_of(std::min(teams[record.club].division, Division::three))];

    float total = 0;
    for (int i = 0; i < stand_count; ++i) {
        const stand_rec& stand = record.stands[i];
        const stand_rec& fair = fair_stands[i];
        if (stand.closed_until != 0) continue;
        total += sell_tickets(record, {stand.standing, stand.standing_price, fair.standing_price}, demand);
        total += sell_tickets(record, {stand.seats, stand.seat_price, fair.seat_price}, demand);
    }
    // The shops depend on the spectators of all open stands together, so they are booked after the
    // loop.
    record.week_shop = saturating_add(record.week_shop, shop_income(record, total));
    return total;
}
