/*
 * Plays a seeded world to the end of its season, works the closing screens with scripted clicks,
 * and reads the outcome from the world and the printed text. Each test first lets play_up_to
 * finish the computer clubs' fixtures and then adds its human managers, so the empty script there
 * has no turn to answer. After that, end_season or play_season runs against a list of steps that
 * has to fit the screens in their order.
 */
#include <algorithm>

#include "season/match_day.h"
#include "season/season.h"
#include "season/season_end.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/world.h"

namespace {

const Step leave_tables = click(290, 185);
const Step anywhere = click(300, 190);
const Step take_job = click(160, 58);
const Step no_renewal_button = click(50, 80);
const Step two_years_button = click(50, 120);

class SeasonEnd : public MachineTest {
protected:
    SeasonEnd() {
        seed_world();
        for (player_rec& player : players) player.age = 20;
    }

    // The computer clubs play everything before this week.
    void play_up_to(int week) {
        cheat_mode = CheatMode::quick_results_without_waits;
        EXPECT_TRUE(play({}, [&] {
            // The condition also moves current_week on to the week of the fixture in hand. The
            // bound on fixture_ptr is tested first, so the list is not read past its end. A week
            // beyond the calendar, such as 99, plays everything.
            while (fixture_ptr < fixture_count && (current_week = current_fixture().week) < week)
                finish_weeks_fixtures();
        }));
    }

    // A manager none of whose people's contracts is about to end.
    static manager_rec& add_settled_manager(int club) {
        manager_rec& manager = managers[add_human_manager(club)];
        manager.coach.contract_years = manager.scout.contract_years = manager.physio.contract_years = 3;
        for (player_rec& player : squad(club)) player.contract_years = 3;
        return manager;
    }
};

TEST_F(SeasonEnd, OneManagersSackingLeavesTheTablesAloneForTheNextAndForPromotion) {
    play_up_to(99);
    // Index 15 is sixteenth place, which the history must record as 16.
    const int failed = division3[15];
    const int champions = division3[0];
    const auto final_premier = premier;
    // A reference into managers, so sacked.club read after the play is the club of his new job.
    const manager_rec& sacked = add_settled_manager(failed);
    const manager_rec& hero = add_settled_manager(champions);

    EXPECT_TRUE(
        play({leave_tables, anywhere, anywhere, anywhere, take_job, anywhere, two_years_button, anywhere}, end_season));

    EXPECT_TRUE(was_printed("YOU HAVE BEEN SACKED"));
    EXPECT_FALSE(is_human(failed));
    EXPECT_TRUE(is_human(sacked.club));
    EXPECT_EQ(history[0][0].position, 16);
    EXPECT_TRUE(was_printed("2200000"));
    EXPECT_EQ(hero.contract_years, 2);
    EXPECT_EQ(hero.target_position, 10);
    EXPECT_EQ(division2[20], champions);
    // The places from index 19 on are left out, as relegation and promotion fill them anew.
    EXPECT_TRUE(std::ranges::equal(std::span(premier).first(19), std::span(final_premier).first(19)));
}

TEST_F(SeasonEnd, AManagerOutsideTheLeagueIsSackedAsIfHeWereLast) {
    std::swap(division3.back(), nonleague.front());
    // Club 92 has changed lists with club 91, but its own record must name the division too, and
    // the fixtures must be made again for the clubs now in it.
    teams[92].division = Division::three;
    ASSERT_TRUE(generate_fixtures());
    play_up_to(99);
    add_settled_manager(91).target_position = 20;

    EXPECT_TRUE(play({leave_tables, anywhere, anywhere, take_job}, end_season));

    EXPECT_TRUE(was_printed("YOU HAVE BEEN SACKED"));
    // The history holds 0 for a club without a place in the league, although league_position
    // answers 22.
    EXPECT_EQ(history[0][0].position, 0);
    EXPECT_EQ(league_position(91), 22);
}

TEST_F(SeasonEnd, APlayerWhoCannotBeReleasedIsAskedAgainNextYear) {
    play_up_to(99);
    add_settled_manager(0).contract_years = 3;
    // Fourteen is too small a squad to let a player go.
    teams[0].squad_size = 14;
    player_rec& player = squad(0)[4];
    player.contract_years = 1;

    EXPECT_TRUE(play({leave_tables, anywhere, anywhere, no_renewal_button, anywhere}, end_season));
    EXPECT_TRUE(was_printed("NOT ENOUGH PLAYERS"));
    EXPECT_EQ(+player.contract_years, 0);

    // Ending the season a second time stands for the next year: the contract still at 0 brings the
    // question back.
    EXPECT_TRUE(play({leave_tables, anywhere, anywhere, two_years_button}, end_season));
    EXPECT_EQ(+player.contract_years, 2);
}

TEST_F(SeasonEnd, AGameSavedAfterThePlayOffFinalsStillPromotesTheirWinners) {
    play_up_to(play_off_final_week);
    const int week_start = fixture_ptr;
    play_up_to(99);
    const auto winners = play_off_winners();
    add_settled_manager(0).contract_years = 3;
    // Going back to the start of the finals' week, with its matches already played, makes the save
    // one that was taken just after the finals.
    fixture_ptr = week_start;
    ASSERT_TRUE(write_save_file(1));

    // Another seed gives another world, so the winners promoted below must come from the save.
    seed_world(2);
    load_game = 1;
    EXPECT_TRUE(play({leave_tables, anywhere, anywhere}, play_season));
    EXPECT_EQ((std::array<int, 3>{premier.back(), division1.back(), division2.back()}), winners);
}

} // namespace
