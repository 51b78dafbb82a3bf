
/*
 * Fixes the byte and bit positions of the player and club records, the limits of a name field, and
 * the arithmetic of cash and loans. The record tests assign fields by name and read the raw bytes
 * back, so a reordered or resized field fails here. The money tests set the shared managers
 * directly, without seeding a world.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "world/manager.h"

namespace {

using testing::ElementsAre;

// Copies the bytes into ints, so that the matchers compare and print numbers rather than
// characters. The range must lie inside the record.
template <typename Record>
std::vector<int> bytes_of(const Record& record, int offset, int count) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&record) + offset;
    return {first, first + count};
}

TEST(Records, APlayersBitsLieWhereTheFilesHaveThem) {
    player_rec player{};
    player.position = Position::attacker;
    player.age = 33;
    player.injury_weeks = 17;
    player.contract_years = 9;
    player.transfer_listed = true;
    player.attributes[Attribute::heading] = 7;
    player.salary = 0x01020304;
    // Position takes the lowest 3 bits, age the next 6, injury 5 and contract 4, so age runs over
    // into the second byte: 3 + (33 << 3) + (17 << 9) + (9 << 14), with the listing in bit 19,
    // gives 0x0A630B, stored lowest byte first. Captain is bit 18, which turns 0x0A into 0x0E.
    EXPECT_THAT(bytes_of(player, 16, 3), ElementsAre(0x0B, 0x63, 0x0A));
    EXPECT_THAT(bytes_of(player, 30, 9), ElementsAre(7, 0, 0, 0, 4, 3, 2, 1, 0));
    player.captain = true;
    EXPECT_THAT(bytes_of(player, 18, 1), ElementsAre(0x0E));
}

TEST(Records, AClubsBitsLieWhereTheFilesHaveThem) {
    team_rec team{};
    // Bits that no assignment below touches must stay set. The first byte becomes 2 << 1, plus 5
    // << 3, plus the untouched top bit: 4 + 40 + 128 = 0xAC.
    std::memset(reinterpret_cast<char*>(&team) + 65, 0xFF, 2);
    team.computer_run = false;
    team.manager = 2;
    team.formation = 5;
    team.division = Division::nonleague;
    team.league = {.played = 1, .won = 2, .lost = 3, .drawn = 4, .points = 5, .goals_for = 6, .goals_against = 7};
    team.squad_size = 8;
    EXPECT_THAT(bytes_of(team, 65, 10), ElementsAre(0xAC, 0xA7, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Records, ANameNeverRunsOverItsField) {
    PersonName name{};
    name = "FEATHERSTONEHAUGH-SMYTHE";
    EXPECT_EQ(name.view(), "FEATHERSTONEHAU");
    name = "FOX";
    // A shorter name must also wipe the rest of the longer one before it.
    EXPECT_THAT(bytes_of(name, 2, 3), ElementsAre('X', 0, 0));

    // Without a terminator the view has to end at the size of the field instead of reading on.
    std::memset(name.letters, 'A', sizeof name.letters);
    EXPECT_FALSE(name.is_terminated());
    EXPECT_EQ(name.view().size(), sizeof name.letters);
}

TEST(Money, SumsStopAtTheLimitsOfTheirField) {
    EXPECT_EQ(saturating_add(std::uint8_t{250}, 10), 255);
    EXPECT_EQ(saturating_add(std::uint32_t{5}, -6), 0U);
    EXPECT_EQ(saturating_add(std::int32_t{2'000'000'000}, 2'000'000'000), INT32_MAX);
    EXPECT_EQ(saturating_add(std::int32_t{-2'000'000'000}, -2'000'000'000), INT32_MIN);
}

TEST(Money, AvailableCashCountsTheWeekAndNeitherGoesNegativeNorWraps) {
    manager_rec& books = managers[1];
    books.balance = -100;
    books.week_gate = books.week_shop = books.week_loans = books.week_sales = 1000;
    books.week_repaid = books.week_purchases = books.week_other_costs = books.week_building = books.week_spare = 1;
    // -100 + 4 * 1000 - 5 * 1 = 3895.
    EXPECT_EQ(get_available_cash(1), 3895);
    books.balance = -5000;
    EXPECT_EQ(get_available_cash(1), 0);
    books.balance = INT32_MAX;
    EXPECT_EQ(get_available_cash(1), INT32_MAX);
}

TEST(Money, TheLoanLimitFollowsOpenPlacesAndAllPrices) {
    managers[0].stands = initial_stands[index_of(Division::premier)];
    managers[1].stands = initial_stands[index_of(Division::three)];
    EXPECT_EQ(get_loan_limit(0), 3'500'000);
    EXPECT_EQ(get_loan_limit(1), 460'000);
    // A closed stand's places do not count, which here lowers the limit by a million.
    managers[0].stands[2].closed_until = 12;
    EXPECT_EQ(get_loan_limit(0), 2'500'000);
}

} // namespace
