/*
 * Checks the reading of the clubs' file, the rolling of its players, the league tables and the
 * range checks on saved records. Most tests start from a small file built in memory, which
 * load_small_world reads into a newly allocated world before it randomises the players.
 * Distinctive values in that file, such as an age of 33 and a salary of 123, show afterwards which
 * fields were kept and which were rolled or reset.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/players.h"
#include "world/team_file.h"
#include "world/validation.h"
#include "world/world.h"

namespace {

// Club 0 has no players, club 1 a full squad and every other club one man.
std::vector<std::uint8_t> small_team_file() {
    std::vector<std::uint8_t> bytes;
    const auto append = [&](const auto& record) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
        bytes.insert(bytes.end(), first, first + sizeof record);
    };
    // Writes all clubs of the full file whatever the build's club count, so a smaller build has to
    // choose among them.
    for (int club = 0; club < team_ref_count; ++club) {
        team_rec team{};
        team.computer_run = true;
        team.league.won = team.league.points = 3;
        team.squad_size = club == 0 ? 0 : club == 1 ? squad_slots : 1;
        append(team);
        player_rec player{};
        player.name = "ON FILE";
        player.age = 33;
        player.salary = 123;
        for (int slot = 0; slot < team.squad_size; ++slot) append(player);
    }
    return bytes;
}

void load_small_world() {
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_EQ(alloc_world(), WorldMemory::allocated);
    ASSERT_TRUE(read_teams(small_team_file()));
    randomise_players();
}

TEST(TeamFile, ClubsAreDealtOutAndTheirPlayersRolled) {
    load_small_world();
    EXPECT_TRUE(player_slots(0)[0].name.empty());
    EXPECT_EQ(squad(1).back().name, "ON FILE");
    EXPECT_EQ(teams[1].league.points, 0);
    EXPECT_EQ(teams[1].league.won, 3);
    // Slots are numbered through all clubs, so this is the last slot of club 91 and the next one
    // is the first of club 92, where the non-league begins.
    EXPECT_EQ(get_player_division(92 * squad_slots - 1), Division::three);
    EXPECT_EQ(get_player_division(92 * squad_slots), Division::nonleague);
    for (const int ref : {0, 21, 22, 123, 124, 187}) EXPECT_EQ(team_ref2index(ref), ref);
    // A reference past the last club falls back to 0.
    EXPECT_EQ(team_ref2index(188), 0);

    const player_rec professional = squad(91)[0];
    const player_rec amateur = squad(92)[0];
    // Rolling treats the two kinds differently: the professional keeps his age and gets a computed
    // salary, while the amateur gets a new age below 30 and keeps the salary from the file.
    EXPECT_EQ(+professional.age, 33);
    EXPECT_EQ(+professional.salary, player_salary(professional));
    EXPECT_LT(+amateur.age, 30);
    EXPECT_EQ(+amateur.salary, 123U);
    EXPECT_EQ(amateur.name, "ON FILE");
}

TEST(TeamFile, ASmallerBuildReadsTheFirstClubsAndRenamesItsAmateurs) {
    OtherSettings other;
    other.settings().club_count = 156;
    other.settings().renames_nonleague_players = true;
    load_small_world();
    EXPECT_EQ(team_ref2index(155), 155);
    // The last 32 references, 156 to 187, move down by 32 to follow club 123, while lower ones
    // stay as they are. A reference of 124 to 155 therefore shares its index with one that is 32
    // higher.
    EXPECT_EQ(team_ref2index(156), 124);
    EXPECT_EQ(team_ref2index(187), 155);
    EXPECT_EQ(std::ranges::count(namepool(), squad(92)[0].name.view()), 1);
    // Renaming reaches the non-league clubs but not those behind them.
    EXPECT_EQ(squad(124)[0].name, "ON FILE");
}

TEST(TeamFile, ADamagedFileIsRefusedAndChangesNothing) {
    constexpr int club = sizeof(team_rec);
    // Club 0 has no players, so club 1 starts one record in and its first player two records in.
    constexpr int player = 2 * sizeof(team_rec);
    const struct {
        const char* fault;
        int offset, length, value;
    } cases[] = {
        {"endless club name", club, 21, 'A'},
        {"endless manager", club + 21, 16, 'A'},
        {"endless ground", club + 37, 21, 'A'},
        {"home kit", club + 59, 1, 11},
        {"away kit", club + 60, 1, 11},
        {"human manager", club + 65, 1, 0},
        {"formation", club + 65, 1, 8 * 8 + 1},
        {"squad size", club + 74, 1, 25},
        {"support not a number", club + 75, 4, 0xFF},
        {"endless surname", player, 16, 'A'},
        {"gap in the squad", player, 1, 0},
        {"position", player + 16, 1, 4},
        {"nationality", player + 38, 1, 31},
    };
    ASSERT_EQ(alloc_world(), WorldMemory::allocated);
    for (const auto& damage : cases) {
        auto bytes = small_team_file();
        std::fill_n(bytes.begin() + damage.offset, damage.length, damage.value);
        EXPECT_FALSE(read_teams(bytes)) << damage.fault;
    }
    auto cut_short = small_team_file();
    cut_short.pop_back();
    EXPECT_FALSE(read_teams(cut_short));
    EXPECT_FALSE(read_team_file("MISSING.DAT"));
    // Club 1 has a full squad in the file, so a size of 0 shows that no refused file was partly
    // taken over.
    EXPECT_EQ(teams[1].squad_size, 0);
}

TEST(Tables, PointsThenGoalDifferenceAndLevelClubsNeverChangePlaces) {
    load_small_world();
    // Club 30 leads on points despite a goal difference of -8. Club 40 has +1, club 22 has -1 and
    // the others are level at 0, so 22 drops to the last of 24 places.
    teams[30].league = {.played = 2, .won = 1, .lost = 1, .drawn = 0, .points = 3, .goals_for = 1, .goals_against = 9};
    teams[40].league.goals_for = 1;
    teams[22].league.goals_against = 1;
    // The second sort would reveal level clubs changing places, which a sort that is not stable
    // may cause.
    for (int sort = 0; sort < 2; ++sort) {
        sort_league_tables();
        EXPECT_EQ(std::vector(division1.begin(), division1.begin() + 4), (std::vector<std::int16_t>{30, 40, 23, 24}));
        EXPECT_EQ(league_position(22), 24);
    }
    // Counts on through the divisions: 22 clubs of the premier division and then second place make
    // 24.
    EXPECT_EQ(game_position(40), 24);
    EXPECT_EQ(game_position(91), 92);
    EXPECT_EQ(league_position(92), -1);
    // Just the lists are swapped, not the division in club 91's record. Missing from the table, it
    // gets 0 and not the -1 of a non-league club.
    std::swap(division3.back(), nonleague.front());
    EXPECT_EQ(league_position(91), 0);
}

TEST(Validation, SavedManagersHistoriesAndDivisionsMustStayInRange) {
    load_small_world();
    const manager_rec sound = managers[add_human_manager(1)];
    EXPECT_TRUE(is_valid_manager(sound));
    EXPECT_TRUE(is_valid_team(teams[1], 1));
    void (*const faults[])(manager_rec&) = {
        [](manager_rec& manager) { manager.club = no_club_yet; },
        [](manager_rec& manager) { manager.formations[3][10].ymax = pitch_rows; },
        [](manager_rec& manager) { manager.styles[2] = style_count; },
        [](manager_rec& manager) { std::ranges::fill(manager.scout.name.letters, 'A'); },
    };
    for (const auto damage : faults) {
        // Each fault goes into a new copy, so that one refusal cannot hide behind an earlier
        // fault.
        manager_rec manager = sound;
        damage(manager);
        EXPECT_FALSE(is_valid_manager(manager));
    }
    EXPECT_TRUE(is_valid_history({}));
    // The highest club reference is 187, so 188 is the first to be refused.
    EXPECT_FALSE(is_valid_history({188, Division::one, 1, 0, 0, 0, 0, 0}));
}

} // namespace
