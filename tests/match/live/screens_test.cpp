/*
 * Draws parts of the live match screen and the half-time report from hand-set state, then reads
 * back lines, texts and pixels. The fixture names the clubs and sets up a match; a test then fills
 * in the play, the entries or the formations before it calls the drawing function.
 */
#include <gmock/gmock.h>

#include "match/engine/set_up.h"
#include "match/live/commentary.h"
#include "match/live/match_screen.h"
#include "match/live/report.h"
#include "platform/graph.h"
#include "support/match_day.h"
#include "support/other_settings.h"

namespace {

using testing::ElementsAre;

struct LiveScreens : MatchDayTest {
    void SetUp() override {
        teams[human_club].name = "HOME";
        teams[human_club].ground_name = "THE FEN";
        teams[computer_club].name = "AWAY";
        match = set_up_match(human_club, computer_club);
    }

    // Gives 0 if the first pixel has another colour. The row needs some other colour further right
    // to end the count.
    static int run_of(int colour, int x, int y) {
        int length = 0;
        while (get_pixel(x + length, y) == colour) ++length;
        return length;
    }

    Match match;
};

TEST_F(LiveScreens, CommentaryScrollsAndIsCutToItsLines) {
    squad(human_club)[4].name = "WREN";
    squad(computer_club)[0].name = "HOLT";
    comment_on(match, {Event::kick_off, side_b, 0});
    comment_on(match, {Event::tick_ends, side_a, 0});
    comment_on(match, {Event::shoots, side_a, 4});
    EXPECT_THAT(commentary, ElementsAre("AWAY KICK OFF", "WREN SHOOTS", "", "", ""));

    comment_on(match, {Event::punches, side_b, 0});
    comment_on(match, {Event::whistle, side_a, 0});
    add_comment(std::string(60, 'X'));
    // Seven lines have been added by now: one each for the kick-off and the shot, two each for the
    // punch and the whistle, and one of X. Five are kept, so the oldest two are gone; the last is
    // cut from 60 characters to 39.
    EXPECT_THAT(commentary, ElementsAre("HOLT PUNCHES THE", "BALL OUT", "REFEREE BLOWS WHISTLE FOR", "HALF TIME",
                                        std::string(39, 'X')));
}

TEST_F(LiveScreens, ARemarkThatIsWiderThanThePanelGoesOnInTheNextLine) {
    teams[human_club].name = "HUDDLESTONE TOWN";
    comment_on(match, {Event::free_kick, side_a, 0});
    EXPECT_THAT(commentary, ElementsAre("HUDDLESTONE TOWN GET A FREE", "KICK", "", "", ""));
}

TEST_F(LiveScreens, TheViewShowsTheStateOfPlay) {
    match.play = {.state = side_b, .b_possession = 419, .a_shots = 7, .b_goals = 12, .ball_y = 23, .tick = 900};
    match_view(match);

    EXPECT_EQ(text_at(287, 55), "12");
    EXPECT_EQ(text_at(234, 126), "7");
    // 419 / 20 = 20.95 is cut to 20, on the same scale that turns 900 ticks into minute 45.
    EXPECT_EQ(text_at(265, 134), "20");
    EXPECT_EQ(text_at(prop_string_length("TIME") + 12, 155), "45");
    EXPECT_EQ(run_of(247, 7, 143), 3);
    EXPECT_EQ(run_of(144, 76, 150), 3);
}

TEST_F(LiveScreens, FiguresStandInPerspectiveAndCoverThoseBehind) {
    add_human_manager(computer_club);
    vo_plyrs = {get_image(0, 0, 0, 0), get_image(0, 0, 0, 0)};
    // Marking the first pixel of each figure lets its place on the screen be read back.
    vo_plyrs[side_a].pixels[0] = 251;
    vo_plyrs[side_b].pixels[0] = 247;
    formation_rec& home = managers[0].formations[0];
    formation_rec& away = managers[1].formations[0];
    home.fill({0, 0, 0, 0, 0, 0});
    away.fill({15, 0, 0, 0, 0, 0});
    home[1] = {15, 0, 0, 0, 0, 0};
    // The visitors' places are turned round: {0, 23} becomes {15, 0}, the very spot of `home[1]`,
    // and the {15, 0} of the others becomes {0, 23}.
    away[1] = {0, 23, 0, 0, 0, 0};
    home[2] = {0, 12, 0, 0, 0, 0};

    show_players(human_club, computer_club);

    EXPECT_EQ(get_pixel(168, 27), 251);
    EXPECT_EQ(get_pixel(108, 56), 251);
    EXPECT_EQ(get_pixel(49, 86), 247);
    EXPECT_EQ(get_pixel(238, 59), 247) << "of two on one spot the visitor is in front";
}

TEST_F(LiveScreens, ReportBarsStayInTheirTroughs) {
    match.play = {.half = 1, .a_goals = 2};
    match.attendance = 1234.9F;
    squada[0].attributes.stamina = 124;
    squada[1].attributes.stamina = 0;
    squada[1].goals = 2;
    teams[computer_club].squad_size = 13;
    squadb[13] = {};

    const auto look = [&] {
        // Entry n has its bar at y = 68 + 7n: entry 12 at 152, while entry 13, beyond a squad of
        // 13, would be at 159. A stamina of 124 stops at 33 pixels.
        EXPECT_EQ(run_of(1, 28, 68), 33);
        EXPECT_EQ(run_of(159, 28, 71), 67);
        EXPECT_EQ(run_of(144, 28, 78), 67);
        EXPECT_EQ(run_of(1, 180, 152), 33);
        EXPECT_EQ(run_of(1, 180, 159), 0);
        EXPECT_EQ(text_at(101, 75), "2");
        EXPECT_EQ(text_at(0, 0), "HALF TIME");
        EXPECT_EQ(text_at(0, 25), "HOME 2 AWAY 0");
        EXPECT_EQ(text_at(0, 35), "PLAYING AT THE FEN WITH AN ATTENDANCE OF 1234");
    };
    EXPECT_TRUE(play({look, click(100, 100)}, [&] { show_report(match); }));

    OtherSettings other;
    other.settings().shows_ground_names = false;
    play({}, [&] { show_report(match); });
    EXPECT_EQ(text_at(0, 35), "attendance 1234");
}

} // namespace
