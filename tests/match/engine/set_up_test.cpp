/*
 * Checks what is prepared before a kick-off: squads and their entries, the cup handicap, the map
 * of who owns which cell, and the effect of training. The tests bend a seeded world, run one step
 * of the engine and read its global results, such as `squada`, `squadb` and `a_best_player`.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "match/engine/set_up.h"
#include "match/engine/training.h"
#include "match/engine/zones.h"
#include "support/fixture_in_hand.h"
#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/chance.h"
#include "world/divisions.h"
#include "world/training_markers.h"

namespace {

using testing::Each;

// The first club of each division.
constexpr int premier_club = 0, division_one_club = 22, division_three_club = 70, amateurs = 92, foreigners = 124;

void cut_squad(int club, int size) {
    for (player_rec& player : player_slots(club).subspan(size)) player.name.clear();
    teams[club].squad_size = size;
}

void level_squad(int club, int value) {
    for (player_rec& player : squad(club)) std::ranges::fill(player.attributes, value);
}

// What each side's entries have gained on its players.
std::array<int, 2> bonuses_in(Competition competition, int a, int b) {
    take_fixture(competition, a, b);
    set_up_match(a, b);
    // Set-up also clamps the players themselves, so the difference between an entry and its player
    // is the handicap alone.
    return {squada[13].attributes.hidden3 - squad(a)[13].attributes.hidden3,
            squadb[0].attributes.pace - squad(b)[0].attributes.pace};
}

TEST(SetUp, TopsUpOnlyComputerClubsAndClampsAttributesForGood) {
    seed_world();
    add_human_manager(1);
    cut_squad(0, 12);
    cut_squad(1, 14);
    // Values outside the range at both ends: 0 comes back as 2, not 1, and 100 and 255 come back
    // as 99, while 1 and 99 stay.
    squad(1)[3].attributes = {0, 1, 99, 100, 255, 50, 50, 50, 50, 50, 0};
    take_fixture(Competition::play_off1, 0, 1);

    set_up_match(0, 1);

    EXPECT_EQ(teams[0].squad_size, 16);
    EXPECT_TRUE(std::ranges::none_of(squad(0), [](const player_rec& player) { return player.name.empty(); }));
    EXPECT_EQ(teams[1].squad_size, 14);
    EXPECT_EQ(squad(1)[3].attributes, (Attributes{2, 1, 99, 99, 99, 50, 50, 50, 50, 50, 2}));
    EXPECT_EQ(squadb[3].attributes, squad(1)[3].attributes);
    EXPECT_EQ(int{squadb[1].zone_area}, 7 * 8);
    EXPECT_EQ(int{squadb[11].zone_area}, 0);
}

TEST(SetUp, CupHandicapGoesToTheLowerClub) {
    seed_world();
    using Pair = std::array<int, 2>;
    EXPECT_EQ(bonuses_in(Competition::fa_cup, premier_club, division_three_club), (Pair{0, 19}));
    EXPECT_EQ(bonuses_in(Competition::league_cup, amateurs, division_one_club), (Pair{15, 0}));
    EXPECT_EQ(bonuses_in(Competition::fa_cup, amateurs, amateurs + 1), (Pair{0, 0}));
    EXPECT_EQ(bonuses_in(Competition::european_cup, premier_club, foreigners), (Pair{0, 0}));
    EXPECT_EQ(bonuses_in(Competition::play_off1, premier_club, division_three_club), (Pair{0, 0}));

    const int leader = premier[0];
    const int cup_holder = division_three_club;
    auto final = std::ranges::find(fixture_list.rbegin(), fixture_list.rend(), Competition::league_cup,
                                   &fixture_rec::competition);
    *final = {32, Competition::league_cup, cup_holder, 5, 1, 0, TieMode::penalties};
    // The holder wins the final 1-0 in week 32. In that same week it still gets the 19 of its
    // division; in week 38 it outranks the leader, who gets 25 instead; in week 39 the leader
    // outranks both opponents.
    current_week = 32;
    EXPECT_EQ(bonuses_in(Competition::fa_cup, cup_holder, leader), (Pair{19, 0}));
    current_week = 38;
    EXPECT_EQ(bonuses_in(Competition::fa_cup, cup_holder, leader), (Pair{0, 25}));
    current_week = 39;
    EXPECT_EQ(bonuses_in(Competition::fa_cup, leader, amateurs), (Pair{0, 25}));
    EXPECT_EQ(bonuses_in(Competition::fa_cup, cup_holder, leader), (Pair{25, 0}));

    OtherSettings other;
    other.settings().simple_cup_handicap = true;
    EXPECT_EQ(bonuses_in(Competition::fa_cup, cup_holder, amateurs), (Pair{15, 12}));
}

TEST(ZoneMap, GivesACellToTheBestPlayerWhoCoversIt) {
    seed_world();
    add_human_manager(0);
    level_squad(0, 40);
    formation_rec& formation = manager_in_turn().formations[0];
    formation.fill({0, 0, 0, 0, 0, 0});
    // The last four numbers are the corners of an area, column before row and both ends included:
    // entry 3 covers columns 2 to 4 in rows 10 to 23, entry 5 columns 4 to 6 in rows 10 to 12.
    // They share column 4, where equal skill lets the lower entry win. At column 6 of row 12,
    // entry 7 beats entry 5 by 41 to 40.
    formation[3] = {0, 0, 2, 10, 4, 23};
    formation[5] = {0, 0, 4, 10, 6, 12};
    formation[7] = {0, 0, 6, 12, 8, 14};
    std::ranges::fill(squad(0)[7].attributes, 41);
    formation[10] = {0, 0, 12, 5, 15, 6};
    cut_squad(0, 10);

    best_player_map(0, 0);

    EXPECT_EQ(a_best_player[10][4], 3) << "the lower of two equal entries";
    EXPECT_EQ(a_best_player[12][5], 5);
    EXPECT_EQ(a_best_player[12][6], 7);
    EXPECT_EQ(a_best_player[14][8], 7);
    EXPECT_EQ(a_best_player[14][9], no_owner);
    EXPECT_EQ(a_best_player[5][12], no_owner) << "an empty slot";
    EXPECT_THAT(a_best_player[23], Each(goalkeeper_entry));
    // The second side sees the pitch turned round, on 16 columns and 24 rows: its cell {7, 9} is
    // {8, 14} of the first.
    EXPECT_EQ(cell_owner(side_b, {15 - 8, 23 - 14}), 7);
}

// The share of skills that one training changes, in per cent; negative if they fall.
double training_effect(int club, int skill, int aptitude, int age) {
    constexpr int trainings = 500;
    int change = 0;
    for (int training = 0; training < trainings; ++training) {
        // Starting from level skills in each round keeps the changes from building on one another.
        // The aptitude has to be set after this call, which overwrites it.
        level_squad(club, skill);
        for (player_rec& player : squad(club)) {
            player.attributes.hidden2 = aptitude;
            player.age = age;
        }
        coaching(5, club);
        for (const player_rec& player : squad(club))
            for (int k = 0; k < skill_count; ++k) change += player.attributes[k] - skill;
    }
    return 100.0 * change / (trainings * skill_count * teams[club].squad_size);
}

TEST(Training, FollowsLevelAptitudeAndAge) {
    seed_world();
    add_human_manager(0);
    coach_rec& coach = manager_in_turn().coach;
    std::ranges::fill(coach.coaching_values, 60);

    EXPECT_NEAR(training_effect(division_three_club, 41, 50, 29), 5, 0.3);
    EXPECT_EQ(coach.training_count, 0);
    EXPECT_EQ(b_pace, nobody_trained);

    EXPECT_NEAR(training_effect(0, 60, 50, 29), 4, 0.3);
    EXPECT_NEAR(training_effect(0, 61, 50, 29), 7, 0.3);
    EXPECT_NEAR(training_effect(0, 60, 50, 30), -4, 0.3);
    EXPECT_EQ(training_effect(0, 0, 50, 30), 0) << "a skill stops at 0";
    // Four calls gave this club 2000 trainings; the count stops at 255, where a wrap at 256 would
    // leave 208.
    EXPECT_EQ(coach.training_count, 255);
    EXPECT_NE(b_heading, nobody_trained);
    EXPECT_EQ(a_heading, nobody_trained);

    // The copy starts from the same state and draws the expected number of times. One draw more or
    // fewer in `coaching`, which trains both clubs it is given, would leave the two generators
    // apart.
    RandomGenerator follower = random_generator;
    coaching(0, division_three_club);
    for (int draw = 0; draw < skill_count * (teams[0].squad_size + teams[division_three_club].squad_size); ++draw)
        follower.next();
    EXPECT_EQ(follower, random_generator) << "one draw for each skill of each player";
}

} // namespace
