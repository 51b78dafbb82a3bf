/*
 * Watches a two-legged tie through to its shoot-out and compares the live screen with a freshly
 * drawn one after each kind of break. The script asks `next_command` for one command at a time;
 * when the queue is empty, `decide` chooses more from the last picture opened, the commentary and
 * the times of recent views. Reasons gather in `breaks` until `check_live_screen` runs, which
 * counts them in `checked_after`.
 */
#include <algorithm>
#include <deque>
#include <map>

#include <gmock/gmock.h>

#include "match/engine/handover.h"
#include "match/live/commentary.h"
#include "match/live/controls.h"
#include "match/live/match_screen.h"
#include "match/play_match.h"
#include "match/shoot_out.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "support/match_day.h"
#include "world/kits.h"

namespace {

using namespace std::chrono_literals;
using Commands = std::deque<std::string>;

// Rows are 6 pixels apart: row 12 lies at 31 + 6 * 12 = 103.
std::string click_on_row(int row) { return click(60, 31 + 6 * row).command; }

// A manager who sits through a two-legged tie. In each leg he changes his formation and makes a substitution, he
// deals with whatever else comes up, and whenever play goes on after a break he checks the screen.
class WatchedTie : public MatchDayTest {
protected:
    WatchedTie() {
        match_speed = 0;
        teams[human_club].home_kit = 0;
        teams[human_club].away_kit = 3;
        teams[computer_club].home_kit = 4;
        teams[computer_club].away_kit = 10;
        take_fixture(Competition::uefa_cup, human_club, computer_club, TieMode::two_legs);

        formats::DecompLbm(cd_file("common/PITCH.LBM"), pitch);

        // Hard tackles, and no goal to be had.
        check_modifier = -100;
        shot_range = 4;
        for (const int club : {human_club, computer_club})
            for (player_rec& player : squad(club)) player.attributes = {60, 60, 60, 1, 60, 80, 99, 1, 60, 60, 60};

        // The capture takes the old observer before the new one replaces it, and calls it first,
        // so its recording goes on. The text TIME marks a drawn view, and a text at the height of
        // the caption marks a frame of a highlight.
        text_observer = [this, record = text_observer](const PrintedText& text) {
            record(text);
            // Views drawn by the check itself must not count, or they would pass for ticks of
            // play.
            if (text.text == "TIME" && !checking) views = {views[1], host::now()};
            if (text.y == caption_y) note_highlight();
        };
    }

    Score play_leg(int a, int b) {
        clubs = {a, b};
        // Both must be back at 0 for the second leg, or `decide` would not press the two buttons
        // again.
        teams[human_club].formation = changes = 0;
        for (player_rec& player : squad(human_club)) player.injury_weeks = 0;
        const Score score = play_match(a, b, true).score;
        EXPECT_EQ(squad(human_club)[last_change.row].name.view(), last_change.substitute);
        EXPECT_EQ(int{teams[human_club].formation}, 2);
        EXPECT_EQ(mlimit_bottom, 191);
        EXPECT_FALSE(pointer_shown());
        return score;
    }

    std::string next_command() {
        // `decide` must return at least one command, as the front of the queue is read at once.
        if (commands.empty()) commands = decide();
        std::string command = commands.front();
        commands.pop_front();
        return command;
    }

    std::map<std::string, int> checked_after;

private:
    static constexpr const char* leave = "click 290 180";
    static constexpr int caption_y = 172;
    static constexpr int below_caption = 15 * screen_width;

    int human_side() const { return clubs[side_a] == human_club ? side_a : side_b; }
    // The kit goes by side, not by club: the human club wears 0 at home and 3 away, the computer's
    // 4 and 10.
    int kit_of(int side) const { return side == side_a ? teams[clubs[side]].home_kit : teams[clubs[side]].away_kit; }

    static bool shows_shade(int entry, KitShade shade) {
        // The monitor has 8 bits a channel and a kit shade 6, as in the VGA palette: 255 / 4 = 63.
        const host::Colour colour = host::monitor_frame().palette[entry];
        return colour.red / 4 == shade.red && colour.green / 4 == shade.green && colour.blue / 4 == shade.blue;
    }

    bool is_ticking() const {
        // Play counts as running if the last two views are less than 6 ms apart, the newer is
        // under 3 ms old, and the last remark is not one such as HALF TIME.
        return views[1] - views[0] < 6ms && host::now() - views[1] < 3ms && !commentary.back().ends_with("TIME");
    }

    void note_highlight() {
        // The caption is printed again while a highlight runs. A gap of more than 100 ms means a
        // new one, and just its first frame is checked.
        const bool first_frame = host::now() - last_caption > 100ms;
        last_caption = host::now();
        if (!first_frame) return;
        EXPECT_FALSE(pointer_shown());
        EXPECT_TRUE(shows_shade(19, kit_colour[MQ_teamb][0]) && shows_shade(23, kit_colour[MQ_teama][0]));
        EXPECT_TRUE(std::ranges::equal(text_destination.first(screen_size).last(below_caption),
                                       std::span(pitch).last(below_caption)));
        if (host::file_opened_last() == "INFOBACK.DAT") return;
        // `MQ_teamb` holds the kit of the attackers and `MQ_teama` that of the defenders,
        // whichever side they are, so the side is found from the squad that attacks.
        const int attackers = MQ_attack_team == squad(clubs[side_a]).data() ? side_a : side_b;
        EXPECT_EQ(std::pair(MQ_teamb, MQ_teama), std::pair(kit_of(attackers), kit_of(other_side(attackers))));
        breaks.emplace_back("highlight");
    }

    Commands decide() {
        // A screen takes two rounds: the first returns `settle` and sets the flag, the next
        // answers. Clearing the flag here makes the following screen settle too.
        if (std::exchange(settled, false)) return answer_screen();
        if (host::file_opened_last() != "MATCH2.DAT" || is_injury_stop()) {
            settled = true;
            return {"settle"};
        }
        if (!is_ticking()) return {"run 7"};

        // The fall back to 0 at the start of a leg is no break, but it is stored so that the next
        // rise is noticed.
        if (teams[human_club].formation > formation) breaks.emplace_back("formation");
        formation = teams[human_club].formation;
        if (!breaks.empty()) check_live_screen();

        // Nobody is to get hurt before the first substitution, and somebody soon after it.
        for (squad_rec& entry : entries_of(human_side())) {
            entry.attributes.stamina = changes == 0 ? 0 : 255;
            entry.zone_area = 70;
        }
        const int buttons_x = human_side() == side_a ? 10 : 280;
        if (formation == 0) return {click(buttons_x, 30).command, "run 300"};
        if (changes == 0) return {click(buttons_x, 42).command, "run 300"};
        return {"run 7"};
    }

    static bool is_injury_stop() { return commentary.back().starts_with("CLICK"); }

    Commands answer_screen() {
        EXPECT_TRUE(pointer_shown());
        const std::string& picture = host::file_opened_last();
        if (picture == "SQADLITE.DAT") return use_squad_screen();
        if (picture == "MATCH2.DAT") {
            // This check covers earlier breaks. The injury is added after it, so that it is
            // counted once play goes on.
            check_live_screen();
            breaks.emplace_back("injury");
        } else {
            EXPECT_EQ(mlimit_bottom, 191);
            if (picture == "REPORT.DAT") breaks.emplace_back("report");
        }
        return {"click 100 30", "run 400"};
    }

    // Brings on a substitute for an injured player, or on the manager's own wish for number 6.
    Commands use_squad_screen() {
        EXPECT_EQ(mlimit_bottom, 191);
        const auto eleven = squad(human_club).first(players_on_pitch);
        const auto hurt = std::ranges::find_if(eleven, [](const player_rec& p) { return p.injury_weeks != 0; });
        const int out = hurt == eleven.end() ? 5 : static_cast<int>(hurt - eleven.begin());
        // After a swap an injured man lies in row 12, which makes 13 the next choice.
        const int in = squad(human_club)[12].injury_weeks == 0 ? 12 : 13;
        if (hurt == eleven.end()) breaks.emplace_back("substitution");
        // At most two changes are made in a leg; a later visit just leaves, and `last_change`
        // keeps the last one made.
        if (changes++ >= 2) return {leave, "run 400"};
        last_change = {out, std::string(squad(human_club)[in].name)};
        return {click_on_row(in), click_on_row(out), leave, "run 1200"};
    }

    void check_live_screen() {
        checking = true;
        EXPECT_TRUE(pointer_shown());
        EXPECT_EQ(std::tuple(mlimit_left, mlimit_bottom), std::tuple(0, 44));
        for (int shade = 0; shade < 4; ++shade) {
            EXPECT_TRUE(shows_shade(251 + shade, kit_colour[kit_of(side_a)][shade]));
            EXPECT_TRUE(shows_shade(247 + shade, kit_colour[kit_of(side_b)][shade]));
        }
        for (int entry = 0; entry < 32; ++entry)
            EXPECT_TRUE(shows_shade(entry, {palette[3 * entry], palette[3 * entry + 1], palette[3 * entry + 2]}));

        // With the same figures written over both, the screen must equal one that is drawn afresh.
        match_view({}, clubs[side_a], clubs[side_b]);
        // The copy holds the screen as play left it, apart from the figures just written. Picture,
        // players and figures are then drawn over it from scratch, so anything left behind by a
        // break shows as a difference.
        const auto shown = pc::vga_memory;
        formats::DecompLbm(picture_file, frontscreen);
        show_players(clubs[side_a], clubs[side_b]);
        match_view({}, clubs[side_a], clubs[side_b]);
        EXPECT_TRUE(pc::vga_memory == shown) << "after " << testing::PrintToString(breaks);

        for (const std::string& reason : std::exchange(breaks, {})) ++checked_after[reason];
        checking = false;
    }

    const std::vector<std::uint8_t> picture_file = cd_file("common/MATCH2.DAT");
    // Read from `picture_file`, which therefore has to be declared first.
    const Palette palette = formats::read_palette(picture_file).value();
    std::vector<std::uint8_t> pitch = std::vector<std::uint8_t>(screen_size);
    std::array<int, 2> clubs{};
    Commands commands{"run 500"};
    std::vector<std::string> breaks; // since the last check
    std::array<host::Time, 2> views{};
    host::Time last_caption{};
    struct {
        int row = 0;
        std::string substitute;
    } last_change;
    int changes = 0; // in this leg
    int formation = 0;
    bool settled = false;
    bool checking = false;
};

TEST_F(WatchedTie, TheScreenIsRightAfterEveryBreak) {
    host::feed_script([this] { return next_command(); });
    Score penalties;
    const Score total = decide_tie(current_fixture(), {.match = [this](int a, int b) { return play_leg(a, b); },
                                                       .shoot_out =
                                                           [&](int a, int b) {
                                                               // Cleared so that the count of headings below covers
                                                               // the shoot-out alone.
                                                               printed.clear();
                                                               return penalties = penalty_shoot_out(a, b, true);
                                                           }});

    for (const char* reason : {"formation", "substitution", "injury", "highlight", "report"})
        EXPECT_GE(checked_after[reason], 2) << reason;

    ASSERT_NE(penalties.a, penalties.b) << "there was no shoot-out";
    EXPECT_EQ(total, penalties);
    EXPECT_GE(std::ranges::count(printed, "PENALTY SHOOT OUT"), 11);
    EXPECT_TRUE(was_printed("3," + std::string(squad(computer_club)[2].name) + " TO TAKE THE PENALTY"));
    EXPECT_EQ(text_at(160, 60), std::to_string(penalties.a));
    EXPECT_EQ(text_at(160, 120), std::to_string(penalties.b));
}

} // namespace
