/*
 * Pins down how the seven builds differ, by asking in which of them something happens. For each
 * build, builds_where selects the language, seeds a new world and runs a predicate, then joins the
 * names of the builds that said yes. The answers follow the order of all_builds, so the expected
 * strings must do so too. World, match and commentary are globals, which is why the predicates
 * look up their clubs afresh and clear what they are about to measure.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "language/builds.h"
#include "match/anim/ball.h"
#include "match/anim/scene.h"
#include "match/engine/set_up.h"
#include "match/live/commentary.h"
#include "match/live/report.h"
#include "platform/text.h"
#include "screens/main_menu.h"
#include "screens/stadium.h"
#include "screens/view_team.h"
#include "support/fixture_in_hand.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/divisions.h"
#include "world/players.h"
#include "world/team_file.h"
#include "world/world.h"

namespace {

class Settings : public MachineTest {
protected:
    // The builds in whose new game something happens.
    static std::string builds_where(const std::function<bool()>& happens) {
        std::string names;
        for (const Build& build : all_builds) {
            // The language must come before the seeding, because the new world depends on it: the
            // number of teams, for one, differs between builds. The last build stays selected
            // after the loop.
            use_language(*build.language);
            seed_world();
            if (happens()) names.append(names.empty() ? "" : " ").append(build.name);
        }
        return names;
    }
};

// Compares the whole name with the entries of the pool.
bool is_from_pool(const player_rec& player) { return std::ranges::count(namepool(), player.name.view()) > 0; }

TEST_F(Settings, OfTheWorld) {
    // Together the two lists name all seven builds, so no build has a third number of teams.
    EXPECT_EQ(builds_where([] { return teams.size() == 188; }), "English Spanish Polish");
    EXPECT_EQ(builds_where([] { return teams.size() == 156; }), "German Italian French Danish");
    // In the English build at least one player of this squad has a name from outside the pool.
    EXPECT_EQ(builds_where([] { return std::ranges::all_of(squad(nonleague.front()), is_from_pool); }),
              "German Italian French Danish Spanish Polish");

    const auto draws_surnames_of = [](const Language& other) {
        // Draws a single surname in the build under test and looks for it in the other language's
        // list. German, Danish, Spanish and Polish builds thus find theirs in the English list.
        return builds_where([&] { return std::ranges::count(*other.settings.surnames, random_surname()) > 0; });
    };
    EXPECT_EQ(draws_surnames_of(language_Eng), "English German Danish Spanish Polish");
    EXPECT_EQ(draws_surnames_of(language_Fra), "French");
    EXPECT_EQ(draws_surnames_of(language_Ita), "Italian");
}

TEST_F(Settings, OfTheScreens) {
    // Expects the ground's name to be printed by itself. The list of prints is cleared after the
    // manager is added, so that nothing but the drawing counts.
    const auto names_the_ground = [this](void (*draw)()) {
        return builds_where([=, this] {
            const int club = current_fixture().home;
            add_human_manager(club);
            printed.clear();
            draw();
            return was_printed(teams[club].ground_name);
        });
    };
    EXPECT_EQ(names_the_ground(stadium_text), "English");
    EXPECT_EQ(names_the_ground([] { show_status(current_club()); }), "English");

    // These two build a line round the name.
    const auto mentions_the_ground = [this](const std::function<void(int club)>& draw) {
        return builds_where([&, this] {
            const int club = current_fixture().home;
            printed.clear();
            draw(club);
            return std::ranges::any_of(printed, [&](const std::string& text) {
                return text.find(teams[club].ground_name.view()) != std::string::npos;
            });
        });
    };
    EXPECT_EQ(mentions_the_ground(list_team), "English");
    EXPECT_EQ(mentions_the_ground([this](int club) {
                  Match match = set_up_match(club, current_fixture().away);
                  // The report is shown as for the second half, with a click supplied to play for
                  // it.
                  match.play.half = 2;
                  play({click(160, 100)}, [&] { show_report(match); });
              }),
              "English");
    // Letter by letter both strings would be equally wide. That "AE" is narrower shows that the
    // Danish build measures this pair as something other than its two letters.
    EXPECT_EQ(builds_where([] { return prop_string_length("AE") < prop_string_length("EA"); }), "Danish");
}

TEST_F(Settings, OfTheMatch) {
    const auto cuts_commentary_to = [](std::size_t length) {
        return builds_where([=] {
            commentary = {};
            // 300 characters exceed both limits, so what is left is the limit itself: 39 or 199.
            add_comment(std::string(300, 'X'));
            return commentary.front().size() == length;
        });
    };
    EXPECT_EQ(cuts_commentary_to(39), "English Spanish Polish");
    EXPECT_EQ(cuts_commentary_to(199), "German Italian French Danish");

    // The simple handicap gives each club its division's bonus, the other gives only the weaker club the difference.
    const auto stronger_club_gets_a_bonus = [] {
        const int club = division1.front();
        take_fixture(Competition::fa_cup, club, division3.front());
        // Called for its effect on squada, the side's copy for the match, whose pace is then
        // compared with that of the squad it came from.
        set_up_match(club, division3.front());
        return squada[0].attributes.pace > squad(club)[0].attributes.pace;
    };
    EXPECT_EQ(builds_where(stronger_club_gets_a_bonus), "Spanish Polish");

    const auto ball_comes_back = [] {
        // The ball starts at -10 and moves further out by 10. A positive speed after one update
        // means that it has been turned back.
        MQ_ballx = MQ_balldx = -10;
        MqUpdateBall(first_player_slot - 1);
        return MQ_balldx > 0;
    };
    EXPECT_EQ(builds_where(ball_comes_back), "Spanish Polish");
}

} // namespace
