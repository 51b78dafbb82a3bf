/*
 * Walks through the screens around the manager's office: the status page, the chairman, the
 * options, the job offers and the start menu. Each test sets the world's year, week or files,
 * plays a script and then reads the printed text or the globals that the screen leaves behind. The
 * scripts also show what play reports: it gives false when the steps run out before the screen has
 * finished.
 */
#include "platform/graph.h"
#include "screens/chairman.h"
#include "screens/choose_team.h"
#include "screens/main_menu.h"
#include "screens/options.h"
#include "screens/start_menu.h"
#include "support/managed_club.h"
#include "support/other_settings.h"
#include "world/fixtures.h"
#include "world/jobs.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/world.h"

namespace {

using Office = ManagedClub;

TEST_F(Office, ShowsTheComingFixtureAndFramesTheChairmanOfAClubInDebt) {
    const team_rec& opponents = teams[fixture_list[0].home];
    current_week = 9;
    current_year = 2023;
    // The limit is four weeks, so three already used leave the one week that the message must
    // name.
    manager_in_turn().weeks_over_limit = 3;
    const auto look_at_office = [&] {
        EXPECT_EQ(text_at(277, 25), "10");
        // The age shown is the stored 35 plus the years since 1994: 29 of them in 2023, which
        // makes 64.
        EXPECT_EQ(text_at(236, 68), "64");
        EXPECT_EQ(text_at(236, 92), opponents.name.view());
        EXPECT_EQ(text_at(236, 100), opponents.ground_name.view());
        EXPECT_EQ(get_pixel(274, 70), 32);
    };
    EXPECT_TRUE(play({look_at_office, click(290, 70), click(290, 185), click(290, 170)}, main_menu));
    EXPECT_TRUE(was_printed("YOU HAVE 1 WEEK"));

    OtherSettings other;
    other.settings().shows_ground_names = false;
    show_status(current_club());
    // The opponents are the home side of this fixture, so without ground names the line says AWAY.
    EXPECT_EQ(text_at(236, 100), "AWAY");
}

TEST_F(Office, TheContractGivesTheManagerTheAgeThatTheOfficeGivesHim) {
    current_year = 2000;
    ASSERT_EQ(teams[current_club()].manager_age, 35);

    show_status(current_club());
    EXPECT_EQ(text_at(236, 68), "41");
    EXPECT_TRUE(play({click(55, 130), shows(43, 94, "41"), click(160, 100), click(290, 185)}, chairman));
    // The stored age must stay at 35. If the contract wrote back the 41 it shows, the six years
    // would be added again at the next display.
    EXPECT_EQ(teams[current_club()].manager_age, 35);
}

TEST_F(Office, OptionsSwitchTheHighlightsAndChooseHowToLeave) {
    EXPECT_TRUE(play({click(190, 90), click(10, 10), click(290, 185)}, options));
    EXPECT_FALSE(anims_on);
    EXPECT_EQ(quit_flag, play_on);
    // Relies on the visit above having switched the highlights off, so that the same click now
    // turns them on.
    EXPECT_TRUE(play({click(190, 90), click(130, 100)}, options));
    EXPECT_TRUE(anims_on);
    EXPECT_EQ(quit_flag, 4);
}

TEST_F(Office, JobOffersStopAtBothEndsOfTheList) {
    const auto offers = job_offers(0, 10'000'000);
    const Step previous = click(125, 58);
    const Step next = click(195, 58);
    const auto expect_last = [&] { EXPECT_EQ(text_at(160, 82), teams[offers.back().club].name.view()); };
    const auto choose = [] { choose_team("BOB", 10'000'000); };

    // The long hold runs into the end of the list and stays on the last offer. No club is picked,
    // so the screen never finishes and play gives false.
    EXPECT_FALSE(play({hold(195, 58, 9000), expect_last}, choose));
    // The first step back has no effect at the start of the list. The position then goes 0, 1, 2,
    // 1, and the click takes offers[1].
    EXPECT_TRUE(play({previous, next, next, previous, click(160, 58)}, choose));
    EXPECT_EQ(current_club(), offers[1].club);
    EXPECT_EQ(teams[current_club()].manager_name, "BOB");
}

TEST_F(Office, AnEmptySlotStartsANewGameAndTheFirstNameCannotBeEmpty) {
    // The file exists but has no content, which is enough for its slot to count as a game to
    // continue.
    write_file("FWSAV2.DAT", {});
    EXPECT_TRUE(play({click(135, 150)}, [] { EXPECT_TRUE(new_or_cont()); }));
    EXPECT_EQ(load_game, 2);
    EXPECT_TRUE(play({click(165, 150)}, [] { EXPECT_FALSE(new_or_cont()); }));
    EXPECT_EQ(load_game, 0);

    // The first return comes with no name typed and is refused. After Ann and BO an empty name
    // ends the list.
    EXPECT_TRUE(play({"type \rAnn\rBO\r\r"}, [] {
        EXPECT_EQ(enter_names(), (std::vector<std::string>{"Ann", "BO"}));
    }));
}

} // namespace
