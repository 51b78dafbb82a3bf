#include <limits>

#include <gtest/gtest.h>

#include "match/engine/gate.h"
#include "support/fixture_in_hand.h"
#include "support/seeded_world.h"
#include "world/world.h"

namespace {

struct Gate : testing::Test {
    void SetUp() override {
        seed_world();
        teams[0].support = teams[9].support = teams[70].support = 1;
        take_fixture(Competition::premier, 0, 9);
    }

    void set_shops(int level) {
        for (int shop = 0; shop < shop_count; ++shop) home.profit_levels[shop] = level;
    }

    manager_rec& home = managers[0];
};

TEST_F(Gate, ComputerClubsDrawTheWholeDemand) {
    EXPECT_EQ(admit_crowd(0, 9), 32'584);
    take_fixture(Competition::division3, 70, 71);
    EXPECT_EQ(admit_crowd(70, 71), (350 - 4 * 22) * 22 + 80 * 21);
    take_fixture(Competition::play_off3, 70, 71);
    EXPECT_EQ(admit_crowd(70, 71), (650 - 4 * 22) * 22 + 80 * 21);
}

TEST_F(Gate, AFullHouseAtFairPrices) {
    add_human_manager(0);
    EXPECT_EQ(admit_crowd(0, 9), 14'000);
    EXPECT_EQ(Money{home.week_spectators}, 14'000);
    EXPECT_EQ(Money{home.week_gate}, 178'500);
    EXPECT_EQ(Money{home.week_shop}, 14'000);
}

TEST_F(Gate, PricesAndClosuresShapeTheCrowd) {
    add_human_manager(0);
    for (stand_rec& stand : home.stands) stand.seat_price = 3100;
    EXPECT_NEAR(gate_receipts(0, 8000), 4000 + 1000, 0.01);

    for (stand_rec& stand : home.stands) stand.closed_until = 9;
    EXPECT_EQ(gate_receipts(0, 8000), 0);

    home.stands[0].closed_until = 0;
    EXPECT_NEAR(gate_receipts(0, 800), 400 + 100, 0.01) << "the open stand has all the demand";

    home.stands[0].seat_price = home.stands[0].standing_price = 0;
    home.week_gate = 0;
    EXPECT_EQ(gate_receipts(0, 0), 3000);
    EXPECT_EQ(Money{home.week_gate}, 0);

    home.stands[0].seats = home.stands[0].standing = 0;
    EXPECT_EQ(gate_receipts(0, 800), 0);
}

TEST_F(Gate, ShopIncomeIsAlwaysDefined) {
    add_human_manager(0);
    for (const auto& [level, income] : {std::pair{100, 56'000}, {400, 3500}, {0, 0}}) {
        set_shops(level);
        home.week_shop = 0;
        gate_receipts(0, 50'000);
        EXPECT_EQ(Money{home.week_shop}, income);
    }
    home.profit_levels[1] = 1;
    gate_receipts(0, 50'000);
    EXPECT_EQ(Money{home.week_shop}, std::numeric_limits<std::uint32_t>::max());
}

TEST_F(Gate, VisitorsShareOnlyInCupTiesOfOneMatch) {
    manager_rec& visitor = managers[add_human_manager(9)];
    const auto share = [&](Competition competition, TieMode mode) {
        take_fixture(competition, 0, 9, mode);
        visitor.week_gate = 0;
        admit_crowd(0, 9);
        return Money{visitor.week_gate};
    };
    EXPECT_EQ(share(Competition::fa_cup, TieMode::penalties), 5 * 32'584);
    EXPECT_EQ(share(Competition::uefa_cup, TieMode::two_legs), 0);
    EXPECT_EQ(share(Competition::play_off1, TieMode::penalties), 0);
    EXPECT_EQ(share(Competition::premier, TieMode::one_match), 0);
}

} // namespace
