/*
 * Checks the random draws, the formulas for ratings and money, the creation and moving of players,
 * the computer's line-up and the rolling of staff. Helpers make players of uniform skill and put
 * them straight into a club's next slot; joining the one-letter names of all slots then shows a
 * whole squad's order as a string. Tests on the Players fixture get a newly allocated world, while
 * the Chance, Formulas and Staff tests work on local records or the generator alone.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include <gmock/gmock.h>

#include "world/chance.h"
#include "world/formulas.h"
#include "world/line_up.h"
#include "world/players.h"
#include "world/staff_rolls.h"
#include "world/world.h"

namespace {

using enum Position;

// The two later attributes are set after the fill, which would otherwise overwrite them with the
// skill.
player_rec all_rounder(std::string_view name, Position position, int skill) {
    player_rec player{};
    player.name = name;
    player.position = position;
    std::ranges::fill(player.attributes, skill);
    player.attributes.readiness = player.attributes.hidden2 = 50;
    return player;
}

// Does not check for room: the caller must keep the size below squad_slots, or the write lands
// past the club's own slots.
void sign(int club, const player_rec& player) { player_slots(club)[teams[club].squad_size++] = player; }

std::string names_of(int club) {
    std::string names;
    // Walks all slots and not just the squad, so a player left behind past the squad size shows up
    // in the string.
    for (const player_rec& player : player_slots(club)) names += player.name;
    return names;
}

class Players : public testing::Test {
    // Allocation is checked here and not in a constructor, where ASSERT_EQ cannot be used. If it
    // fails, the test body is not run.
    void SetUp() override { ASSERT_EQ(alloc_world(), WorldMemory::allocated); }
};

TEST(Chance, DrawsAreEvenAndNeighbouringSeedsDiffer) {
    std::array<int, 10> first_draws{};
    std::array<int, 10> later_draws{};
    // Each digit should come up about 1000 times in 10,000 seeds. The first draws are counted
    // apart from the second ones, since a weak spreading of neighbouring seeds would show in them.
    // A draw outside 0 to 9 makes at() throw.
    for (int seed = 0; seed < 10'000; ++seed) {
        seed_chance(seed);
        ++first_draws.at(chance(10));
        ++later_draws.at(chance(10));
    }
    const auto about_a_tenth = testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100)));
    EXPECT_THAT(first_draws, about_a_tenth);
    EXPECT_THAT(later_draws, about_a_tenth);
    EXPECT_EQ(chance(0), 0);
}

TEST(Formulas, EachPositionWeighsItsOwnSkills) {
    const struct {
        Position position;
        int average, rating, value;
    } cases[] = {{goalkeeper, 60, 840, 1'892'480},
                 {defender, 50, 860, 2'921'840},
                 {midfielder, 33, 770, 661'800},
                 {attacker, 43, 830, 2'322'200}};
    for (const auto& expected : cases) {
        player_rec player = all_rounder("A", expected.position, 0);
        player.attributes = {10, 20, 30, 40, 50, 60, 70, 80, 50, 50, 0};
        EXPECT_EQ(primary_average(player), expected.average);
        EXPECT_EQ(player_rating(player), expected.rating);
        EXPECT_EQ(player_value(player, neutral_judgement, Valuation::marked_up), expected.value);
        // An empty name marks an empty slot, so the figures must be 0 although the skills are
        // still filled in.
        player.name.clear();
        EXPECT_EQ(primary_average(player) + player_rating(player) + player_salary(player), 0);
    }
}

TEST(Formulas, ValuesAndSalaries) {
    player_rec player = all_rounder("A", defender, 50);
    EXPECT_EQ(player_salary(player), 106'442);
    player.attributes.readiness = 60;
    player.attributes.hidden2 = 30;
    // At judgement 70 the marked-down and marked-up values lie evenly about the 1,338,128 found at
    // 40: (535,252 + 2,141,004) / 2. At 110 the markdown would exceed the whole value, and the
    // result stops at 0.
    EXPECT_EQ(player_value(player, 40, Valuation::marked_down), 1'338'128);
    EXPECT_EQ(player_value(player, 70, Valuation::marked_down), 535'252);
    EXPECT_EQ(player_value(player, 70, Valuation::marked_up), 2'141'004);
    EXPECT_EQ(player_value(player, 110, Valuation::marked_down), 0);
    EXPECT_EQ(player_salary(all_rounder("A", defender, 10)), 9000);
    // The fraction is dropped: 10,000 grows to 10,500, 11,025 and 11,576.25. A sum too large for
    // the field stays at its maximum instead of wrapping.
    EXPECT_EQ(add_5_per_year(10'000, 3), 11'576);
    EXPECT_EQ(add_5_per_year(UINT32_MAX - 1, 5), UINT32_MAX);
}

TEST_F(Players, AClubsFiguresComeFromItsSquadAndName) {
    // An empty squad has to be caught before the division by its size.
    EXPECT_EQ(average_primary_stats(0), 0);
    sign(0, all_rounder("A", defender, 40));
    sign(0, all_rounder("B", attacker, 51));
    // The averages 40 and 51 give 45.5, which counts as 45. The salary is then 45 * 4000 here and
    // 45 * 1000 in division three.
    EXPECT_EQ(get_salary(0), 180'000);
    teams[0].division = Division::three;
    EXPECT_EQ(get_salary(0), 45'000);
    teams[0].name = "ABCDE";
    EXPECT_EQ(team_staff_skill(0), 56);
}

TEST_F(Players, ANewPlayerInheritsNothingFromHisSlot) {
    for (int round = 0; round < 200; ++round) {
        player_rec player;
        // With all bits set beforehand, a field that create_player forgets to write keeps a value
        // that the checks below reject.
        std::memset(reinterpret_cast<char*>(&player), 0xFF, sizeof player);
        create_player(player, Division::europe);
        EXPECT_TRUE(player.age >= 16 && player.age <= 20);
        EXPECT_EQ(+player.contract_years, 1);
        EXPECT_EQ(+player.salary, player_salary(player));
        EXPECT_FALSE(player.transfer_listed || player.captain || player.injury_weeks || player.career_goals ||
                     player.nationality);
    }
}

TEST_F(Players, AKeeperIsRerolledInHisOwnOrderOfDraws) {
    // The generator's state is kept so that the same numbers can be drawn twice, first by hand and
    // then by recreate_player. The test therefore fixes the order of the draws as well as the
    // ranges, and swapping two of them in the code breaks it.
    const RandomGenerator start = random_generator;
    Attributes expected{};
    for (std::uint8_t* skill : {&expected.pace, &expected.stamina, &expected.passing, &expected.tackling}) {
        *skill = tensided_dice(6);
    }
    expected.saving = tensided_dice(8);
    for (std::uint8_t* skill : {&expected.shooting, &expected.control, &expected.heading}) *skill = 5 + chance(10);
    for (int hidden = skill_count; hidden < attribute_count; ++hidden) expected[hidden] = tensided_dice(10);
    // The division's bonus is drawn in a separate pass after all base values, starting at
    // attribute 2 and coming back to 0 and 1.
    for (const int attribute : {2, 3, 4, 5, 6, 7, 0, 1, 8, 9, 10}) expected[attribute] += chance(4);

    random_generator = start;
    player_rec keeper = all_rounder("A", goalkeeper, 1);
    keeper.age = 28;
    recreate_player(keeper, Division::one);
    EXPECT_EQ(keeper.attributes, expected);
    EXPECT_EQ(+keeper.age, 28);
}

TEST_F(Players, AMoveTakesTheVeryPlayerAndKeepsSquadsPacked) {
    for (const char* name : {"A", "B", "A", "C"}) sign(0, all_rounder(name, defender, 1));
    sign(1, all_rounder("X", defender, 1));
    squad(0)[2].transfer_listed = true;
    // Two players are called A. Taking the second leaves ABC; a search by name would have taken
    // the first and left BAC.
    move_player(squad(0)[2], 0, 1);
    EXPECT_EQ(names_of(0), "ABC");
    EXPECT_EQ(names_of(1), "XA");
    EXPECT_FALSE(squad(1)[1].transfer_listed);

    // A move to the same club puts the player at the end of its squad.
    move_player(squad(0)[0], 0, 0);
    EXPECT_EQ(names_of(0), "BCA");
    move_player(squad(0)[2], 0, out_of_the_game);
    while (teams[1].squad_size < squad_slots) sign(1, all_rounder("Y", defender, 1));
    // The buyer is full here, so the player leaves his old club and is lost. Club 2 is looked at
    // below because its slots are where an overrun of club 1 could land.
    move_player(squad(0)[0], 0, 1);
    EXPECT_EQ(names_of(0), "C");
    EXPECT_EQ(teams[0].squad_size, 1);
    EXPECT_EQ(teams[1].squad_size, squad_slots);
    EXPECT_EQ(names_of(2), "");
}

TEST_F(Players, TheStrengthOfTheLinesPicksTheFormation) {
    const struct {
        int defence, midfield, attack;
        std::string_view formation;
    } cases[] = {{40, 40, 40, "2-3-5"}, {20, 40, 30, "3-4-3"}, {30, 20, 40, "3-3-4"},
                 {40, 20, 30, "4-3-3"}, {40, 30, 20, "4-4-2"}, {30, 40, 20, "5-4-1"}};
    for (const auto& lines : cases) {
        // Sets the squad size back to 0, so that the twelve signings of this case overwrite those
        // of the last one.
        teams[0] = {};
        teams[0].computer_run = true;
        for (int i = 0; i < 3; ++i) {
            sign(0, all_rounder("A", attacker, lines.attack));
            sign(0, all_rounder("M", midfielder, lines.midfield));
            sign(0, all_rounder("D", defender, lines.defence));
            sign(0, all_rounder("G", goalkeeper, 50 - 24 * i));
        }
        select_computer_team(0);
        EXPECT_EQ(formation_names[teams[0].formation], lines.formation);
    }
    teams[0].computer_run = false;
    // For a club not run by the computer the formation comes out as 0, although the same players
    // have just been given 5-4-1.
    select_computer_team(0);
    EXPECT_EQ(+teams[0].formation, 0);
}

TEST_F(Players, TheBestPlayAndTheBestKeeperGoesInGoal) {
    sign(0, all_rounder("g", goalkeeper, 5));
    sign(0, all_rounder("G", goalkeeper, 10));
    sign(0, all_rounder("d", defender, 20));
    for (int i = 0; i < players_on_pitch; ++i) sign(0, all_rounder("M", midfielder, 30 + i));
    select_computer_team(0);
    // The better keeper leads and ten of the eleven midfielders follow. Behind them the weaker
    // defender stands before the spare midfielder, so the bench is not ordered by skill alone.
    EXPECT_EQ(names_of(0), "GMMMMMMMMMMdMg");
}

TEST_F(Players, EqualPlayersKeepTheirOrder) {
    for (const char* name : {"A", "B", "C"}) sign(0, all_rounder(name, defender, 20));
    for (int i = 0; i < players_on_pitch; ++i) sign(0, all_rounder("M", midfielder, 60));
    for (const char* name : {"x", "y", "z"}) sign(0, all_rounder(name, attacker, 20));
    select_computer_team(0);
    // The eleven midfielders fill the side, and the six equal reserves behind them must come out
    // in the order of signing. An unstable sort could shuffle them.
    EXPECT_EQ(names_of(0).substr(players_on_pitch), "ABCxyz");
}

TEST_F(Players, AShortSquadStaysPacked) {
    for (int i = 0; i < 5; ++i) sign(0, all_rounder("M", midfielder, 30));
    // With fewer men than places the selection must not swap an empty slot into the squad. Fifty
    // rounds also cover a fault that appears only when an earlier result is sorted again.
    for (int round = 0; round < 50; ++round) select_computer_team(0);
    for (const player_rec& player : squad(0)) EXPECT_FALSE(player.name.empty());
}

TEST(Staff, PoorRollsStopAtZero) {
    coach_rec coach{};
    staff_rec scout{};
    // A roll this poor would go below zero, which in an unsigned field would wrap to a huge skill
    // or wage.
    roll_pool_coach(coach, 1);
    roll_staff(scout, 1);
    EXPECT_EQ(coach.coaching_values, Attributes{});
    EXPECT_EQ(coach.skill + coach.wage + scout.skill + scout.wage, 0U);
}

TEST(Staff, WagesFollowSkillsAndAReplacementKeepsTheJudgement) {
    manager_rec manager{};
    appoint_staff(manager, Division::premier);
    EXPECT_GT(manager.physio.skill, 0);
    EXPECT_EQ(+manager.physio.wage, manager.physio.skill * 500U);
    EXPECT_EQ(manager.scout.contract_years, 1);

    const coach_rec before = manager.coach;
    // The judgement in skill survives the replacement, while the coaching values are rolled anew.
    // The wage follows the average of the new values, at 500 a point.
    roll_replacement_coach(manager.coach, staff_dice(0));
    EXPECT_EQ(manager.coach.skill, before.skill);
    EXPECT_NE(manager.coach.coaching_values, before.coaching_values);
    EXPECT_EQ(+manager.coach.wage, coach_average(manager.coach) * 500U);
}

} // namespace
