/*
 * Loads seven team files one after another, each into a newly allocated world, and judges the
 * clubs and players that result. The first test looks inside one file at a time, at squads, kits
 * and staff skill. The second carries sets of names across the loads, so it can tell whether two
 * files share a home club or a whole European field.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/team_file.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

struct TeamFile {
    std::string_view path;
    std::string_view nationality;
};

constexpr TeamFile team_files[] = {
    {"teams/soccer.Eng", "ENGLAND"},   {"teams/soccer.Ger", "GERMANY"}, {"teams/soccer.Ita", "ITALY"},
    {"teams/soccer.Fra", "FRANCE"},    {"teams/soccer.Dan", "DENMARK"}, {"teams/soccer.Pol", "POLAND"},
    {"common/CUSTOM.DAT", "SCOTLAND"},
};

constexpr int first_european = clubs_above(Division::europe);

// Allocation has to succeed before the reader runs; the short circuit skips the reading otherwise.
bool load(const TeamFile& file) { return alloc_world() == WorldMemory::allocated && read_teams(cd_file(file.path)); }

void expect_a_sound_squad(int club) {
    SCOPED_TRACE(teams[club].name.view());
    // Starting the set with the manager's name makes a player who shares it fail just like two
    // players of one name.
    std::set<std::string_view> names{teams[club].manager_name};
    for (const player_rec& player : squad(club)) {
        EXPECT_TRUE(names.insert(player.name).second) << player.name.view();
        EXPECT_TRUE(player.age >= 17 && player.age <= 34);
        EXPECT_TRUE(player.contract_years >= 1 && player.contract_years <= 5);
        EXPECT_TRUE(player.salary >= 9000 && player.salary <= 200'000);
    }
    const auto is_keeper = [](const player_rec& player) { return player.position == Position::goalkeeper; };
    EXPECT_TRUE(squad(club).size() >= 18 && squad(club).size() <= 20);
    EXPECT_EQ(std::ranges::count_if(squad(club), is_keeper), 2);
    EXPECT_TRUE(is_keeper(squad(club).front()));
}

TEST(TeamFiles, HoldSoundSquadsInKitsThatNeverClash) {
    for (const TeamFile& file : team_files) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(load(file));
        std::set<int> home_kits, staff_skills;
        for (int club = 0; club < num_teams; ++club) {
            expect_a_sound_squad(club);
            home_kits.insert(teams[club].home_kit);
            staff_skills.insert(team_staff_skill(club));
        }
        // A second pass is needed because an early club's away kit may equal the home kit of a
        // club that comes later in the loop above.
        for (const team_rec& team : teams) EXPECT_FALSE(home_kits.contains(team.away_kit));
        EXPECT_GE(staff_skills.size(), 25U);
    }
}

TEST(TeamFiles, AreSevenWorldsOfTheirOwnCountries) {
    // Both sets outlive the loads, so they own copies of the names; views into teams would follow
    // whatever the next file puts there.
    std::set<std::string> home_clubs;
    std::set<std::string> european_fields;
    for (const TeamFile& file : team_files) {
        SCOPED_TRACE(file.path);
        ASSERT_TRUE(load(file));
        const auto is_native = [&](const player_rec& player) {
            return nat_text[player.nationality] == file.nationality;
        };
        int foreigners = 0;
        for (int club = 0; club < first_european; ++club) {
            EXPECT_TRUE(home_clubs.emplace(teams[club].name.view()).second) << teams[club].name.view();
            foreigners += squad(club).size() - std::ranges::count_if(squad(club), is_native);
        }
        EXPECT_TRUE(foreigners > 100 && foreigners < 300) << foreigners;

        std::string field;
        std::set<int> nations_of_the_first_32;
        for (int club = first_european; club < num_teams; ++club) {
            field += teams[club].name.view();
            EXPECT_TRUE(std::ranges::none_of(squad(club), is_native));
            // The first player's nationality stands for his club's country.
            if (club < first_european + 32) nations_of_the_first_32.insert(squad(club).front().nationality);
        }
        EXPECT_GE(nations_of_the_first_32.size(), 20U);
        // Names are joined in order, so a European club may appear in several files as long as the
        // whole line-ups differ.
        EXPECT_TRUE(european_fields.insert(field).second);
    }
}

} // namespace
