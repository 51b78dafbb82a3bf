/*
 * Drives single weeks of play with scripted clicks and typed scores: turns of several human
 * managers, saves in the middle of a week, short squads, pages of results and the board's and
 * youth players' notices. The steps answer play_season, play_managers_fixtures or begin_week, and
 * functions among them look at the game while it waits on a screen. The state is global and saving
 * leaves the slot's number in quit_flag, so a test that resumes or repeats a game seeds the world
 * again and sets quit_flag back to play_on.
 */
#include <gmock/gmock.h>

#include "match/live/formation_view.h"
#include "pc/console.h"
#include "pc/equipment.h"
#include "platform/graph.h"
#include "screens/results.h"
#include "season/match_day.h"
#include "season/new_week.h"
#include "season/season.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/world.h"
#include "world/youth.h"

namespace {

const Step play_match_button = click(290, 170);
const Step options_button = click(125, 170);
const Step slot_one_button = click(30, 100);
const Step slot_two_button = click(65, 100);
const Step anywhere = click(160, 190);

class Week : public MachineTest {
protected:
    Week() { seed_world(); }

    static int matches_played(int club) { return teams[club].league.played; }
};

TEST_F(Week, SavedBetweenTwoHumanFixturesCountsEveryResultOnce) {
    cheat_mode = CheatMode::quick_results;
    // Copies, because seeding the world again replaces the list before they are last used.
    const fixture_rec first = fixture_list[3];
    const fixture_rec second = fixture_list[20];
    add_human_manager(first.home);
    add_human_manager(second.away);
    // The home side's goals are typed first: 7 and 1 give first.home seven, and 2 and 5 in the
    // later script give second.away five.
    EXPECT_TRUE(play({play_match_button, "settle", "type 7\r1\r", options_button, slot_two_button}, play_season));
    // The first match has its score but is not in the table yet when the game is saved, so the
    // resumed game has to count it.
    EXPECT_EQ(matches_played(first.home), 0);

    // A different seed, so that what the resumed game knows of the first match can come from the
    // slot alone.
    seed_world(2);
    quit_flag = play_on;
    load_game = 2;
    const auto expect_second_manager = [&] { EXPECT_EQ(current_club(), second.away); };
    play({expect_second_manager, play_match_button, "settle", "type 2\r5\r"}, play_season);

    EXPECT_TRUE(was_printed("CLICK TO CONTINUE"));
    EXPECT_EQ(teams[first.home].league.goals_for, 7);
    EXPECT_EQ(teams[second.away].league.goals_for, 5);
    // A 0 here would be a result lost with the save, a 2 one counted both before and after it.
    for (int club = 0; club < league_club_count; ++club) EXPECT_EQ(matches_played(club), 1) << club;
}

// The manager of the second fixture saves into a slot that the disk refuses: his turn comes again, and a save then
// into another slot holds the very game that a save at the first try would have.
TEST_F(Week, ASaveThatFailsChangesNothingAndGivesTheTurnAgain) {
    cheat_mode = CheatMode::quick_results;
    const int first_home = fixture_list[3].home;
    const int second_away = fixture_list[20].away;
    // Brings the game to the second manager's options screen in the same way for both runs, which
    // lets their saves be compared byte for byte. It is called in play's argument, so the world is
    // reset before the play starts.
    const auto begin = [&](Script then) {
        seed_world();
        quit_flag = play_on;
        add_human_manager(first_home);
        add_human_manager(second_away);
        then.insert(then.begin(), {play_match_button, "settle", "type 7\r1\r", options_button});
        return then;
    };
    ASSERT_TRUE(play(begin({slot_one_button}), play_season));
    const auto good_save = pc::read_file("FWSAV1.DAT");
    ASSERT_TRUE(good_save);
    // Without this, the file left by the first run would pass for the save of the second.
    std::filesystem::remove("FWSAV1.DAT");

    const auto expect_second_turn_again = [&] {
        EXPECT_THAT(pc::console_log(), testing::EndsWith("UNABLE TO OPEN A SAVE FILE.\nTHE DISK IS READ-ONLY.\n"
                                                         "NOTHING IS SAVED. PRESS A KEY TO PLAY ON.\n"));
        EXPECT_EQ(quit_flag, play_on);
        // The picture file opened last tells which screen is up; this one belongs to the main
        // menu.
        EXPECT_EQ(host::file_opened_last(), "MAINSCR.DAT");
        EXPECT_EQ(current_club(), second_away);
        EXPECT_FALSE(fixture_list[20].is_played());
    };
    pc::equipment().file_fault_reason = pc::FileError::read_only;
    // The fault strikes one creation of a file: the save into slot two fails, and the later one
    // into slot one goes through.
    pc::equipment().files[pc::FileOperation::create].arm(1);
    ASSERT_TRUE(play(begin({slot_two_button, "key space", expect_second_turn_again, options_button, slot_one_button}),
                     play_season));
    EXPECT_EQ(quit_flag, 1);
    EXPECT_EQ(pc::read_file("FWSAV1.DAT"), good_save);
    EXPECT_FALSE(std::filesystem::exists("FWSAV2.DAT"));
}

TEST_F(Week, ASaveChosenBetweenTheLegsFollowsThatTieAtOnce) {
    anims_on = false;
    load_voplyrs();
    fixture_list[0].tie_mode = TieMode::two_legs;
    add_human_manager(fixture_list[0].home);
    // This second manager must get no turn: the save has to stop play right after the first one's
    // tie.
    add_human_manager(fixture_list[1].home);

    // How many clicks a watched tie needs is up to chance, so this answers whatever the screen shows.
    int turns = 0;
    // The answers alternate with "settle", so each is chosen after the screen has come to rest and
    // the file opened last belongs to it. The flag lives in the lambda itself, while turns is
    // shared with the checks below.
    host::feed_script([&, settled = false]() mutable -> std::optional<std::string> {
        settled = !settled;
        if (settled) return "settle";
        const std::string& file = host::file_opened_last();
        // The main menu comes up twice, before the first leg and between the legs. The first visit
        // starts the match, the second goes to the options to save.
        if (file == "MAINSCR.DAT") return ++turns == 1 ? play_match_button.command : options_button.command;
        if (file == "SQADLITE.DAT") {
            // The screen would not let an injured player stay on.
            for (player_rec& player : players) player.injury_weeks = 0;
            return click(290, 185).command;
        }
        return (file == "OPTIONS.DAT" ? slot_two_button : anywhere).command;
    });
    play_managers_fixtures(false);

    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(was_printed("SECOND LEG"));
    EXPECT_EQ(quit_flag, 2);
    EXPECT_EQ(fixture_ptr, 0);
    EXPECT_TRUE(fixture_list[0].is_played());
    EXPECT_FALSE(fixture_list[1].is_played());
}

TEST_F(Week, TheAwayManagerHasHisTurnBeforeTheHomeManagersExit) {
    // Added first, the away manager is number 0, which is how the script recognises him below.
    add_human_manager(fixture_list[0].away);
    add_human_manager(fixture_list[0].home);
    teams[fixture_list[0].home].squad_size = 5;
    const auto expect_away_manager = [] { EXPECT_EQ(current_manager, 0); };
    // The first two steps are the home manager's, who chooses to leave the game. The away manager
    // still gets his turn, and the exit comes after it but before the match.
    EXPECT_TRUE(play({options_button, click(100, 143), expect_away_manager, play_match_button}, play_season));
    EXPECT_TRUE(was_printed("EXITING GAME WITHOUT SAVING"));
    EXPECT_FALSE(fixture_list[0].is_played());
}

TEST_F(Week, AShortSquadGetsTraineesAndAnotherTurn) {
    cheat_mode = CheatMode::quick_results;
    const int club = fixture_list[0].home;
    add_human_manager(club);
    // Eleven men draw three trainees, which makes fourteen. The notice then leads back to the menu
    // and not into the match, hence the second click on the play button.
    teams[club].squad_size = 11;
    const auto expect_notice = [&] { EXPECT_EQ(text_at(115, 100), "3"); };
    EXPECT_TRUE(play({play_match_button, expect_notice, anywhere, play_match_button, "settle", "type 1\r0\r"},
                     [] { play_managers_fixtures(false); }));
    EXPECT_TRUE(squad_fit(club));
}

TEST_F(Week, AFullSquadsTraineeTakesAnInjuredPlayersPlaceSoThatNoMoreAreNeeded) {
    const int club = fixture_list[0].home;
    add_human_manager(club);
    // Every free slot is filled, so a trainee finds no empty place and has to take that of an
    // injured player.
    for (int slot = teams[club].squad_size; slot < squad_slots; ++slot) create_youth(player_slots(club)[slot]);
    teams[club].squad_size = squad_slots;
    // Slots 12 to 22 are eleven injured players, enough to leave the squad one fit man short.
    for (int slot = 12; slot <= 22; ++slot) squad(club)[slot].injury_weeks = 3;

    const auto one_trainee_added = [&] {
        EXPECT_EQ(text_at(115, 100), "1");
        // Forgets the first notice, or the check for "added" after the second attempt would find
        // its text.
        printed.clear();
    };
    const auto none_added = [&] {
        EXPECT_TRUE(was_printed("PLAYERS ARE FIT"));
        EXPECT_FALSE(was_printed("added"));
    };
    EXPECT_TRUE(play({play_match_button, one_trainee_added, anywhere, play_match_button, none_added, anywhere,
                      options_button, click(100, 143)},
                     [] { play_managers_fixtures(false); }));
    EXPECT_EQ(youths_required(club), 0);
}

TEST_F(Week, ResultsFillPagesOfElevenAndAnUndecidedTieIsPassedOver) {
    fixture_list[5].away = undecided;
    // Week 0 now ends with fixture 12. Its thirteen entries less the undecided one make twelve
    // results: eleven fill the first page, and fixture 12 stands at the top of the second.
    fixture_list[13].week = 1;
    EXPECT_TRUE(play({"key space"}, [] {
        play_managers_fixtures(true);
        finish_weeks_fixtures();
    }));
    EXPECT_THAT(pc::console_log(), testing::HasSubstr("WARNING : MATCH WITH A NON-TEAM ENCOUNTERED"));
    EXPECT_FALSE(fixture_list[5].is_played());
    EXPECT_THAT(text_at(5, 30), testing::StartsWith(std::string(teams[fixture_list[12].home].name.view())));

    EXPECT_TRUE(play({anywhere}, begin_week));
    EXPECT_EQ(text_at(5, 45), "CLICK TO CONTINUE");
    EXPECT_EQ(current_week, 1);
}

TEST_F(Week, AStandThatReopensCountsForTheBoardWhichSellsOnlyTheDebtorsPlayers) {
    manager_rec& builder = managers[add_human_manager(70)];
    manager_rec& debtor = managers[add_human_manager(71)];
    // Read before the stand is closed, so the loan is exactly what the open ground allows. If the
    // board still counted the stand as closed, this manager would be over his limit as well.
    builder.loan = get_loan_limit(0);
    debtor.loan = 2 * builder.loan;
    builder.weeks_over_limit = debtor.weeks_over_limit = 3;
    builder.stands[0].closed_until = 1;
    const int builders_squad = teams[70].squad_size;
    const int debtors_squad = teams[71].squad_size;
    while (current_fixture().week == 0) ++fixture_ptr;

    // The calendar now stands at week 1, the week in which the builder's stand opens again.
    EXPECT_TRUE(play({anywhere, shows(5, 25, "DECIDED TO SELL"), anywhere}, begin_week));
    EXPECT_GE(teams[70].squad_size, builders_squad);
    EXPECT_LT(teams[71].squad_size, debtors_squad);
    // The sales go on until the debt is within the limit, which is why he starts at twice the
    // builder's loan.
    EXPECT_LE(+debtor.loan, get_loan_limit(1));
}

TEST_F(Week, TheYouthPlayersNoticeHidesTheResultsBehindIt) {
    managers[add_human_manager(70)].youth_investment = 5000;
    const auto notice_over = [&](const std::function<void()>& draw_page) {
        play({}, [&] {
            // The loop has no end of its own. Youth players come by chance, so it tries until one
            // joins and the notice waits for an answer; the empty script has none, and that ends
            // the play.
            for (draw_page();;) youth_generation(0);
        });
        // The strip that the notice covers. It can look the same over results as over a blank
        // screen only if nothing behind it shows through.
        return get_image(0, 20, screen_width - 1, 55);
    };
    const image_block over_results = notice_over([] {
        open_results();
        for (int fixture = 0; fixture < 8; ++fixture) list_result(fixture_list[fixture], 1000);
    });
    EXPECT_EQ(text_at(0, 40), "joined your squad");
    EXPECT_EQ(over_results, notice_over(clear_screen));
}

TEST_F(Week, ALaterSeasonWithoutItsCalendarGoesOnWithTheOldList) {
    std::filesystem::remove("INITFIXT.DAT");
    add_human_manager(fixture_list[0].home);
    const std::vector<fixture_rec> old_list = fixture_list;
    current_year = first_year + 1;
    // Past the last fixture, play_season must ask for a new list before anyone has a turn. The
    // first key answers the message that the file is missing.
    fixture_ptr = fixture_count;

    EXPECT_TRUE(play({"key space", options_button, slot_two_button}, play_season));
    EXPECT_THAT(pc::console_log(), testing::HasSubstr("UNABLE TO LOAD FIXTURE FILE!"));
    EXPECT_EQ(read_save_file(2).outcome, LoadOutcome::loaded);
    EXPECT_EQ(fixture_list, old_list);
}

} // namespace
