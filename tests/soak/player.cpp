/*
 * Turns what the game shows into the next command for the host. Printed texts update what the
 * player knows; a request for a command first settles the game where needed, then takes a step
 * from the agenda, and when that is empty looks at the screen and decides on a new script. Steps
 * are commands for the host or calls made on the spot, and a call may plan further steps. Counts
 * of attempts and decisions turn an endless loop into a failure.
 */
#include "soak/player.h"

#include "match/live/controls.h"
#include "soak/diary.h"
#include "soak/errands.h"
#include "soak/random_player.h"
#include "support/luck.h"
#include "support/ways_out.h"
#include "world/run_options.h"
#include "world/world.h"
#include "world/youth.h"

namespace {

// Four managers at a season's end need some hundreds.
constexpr int most_decisions_in_a_week = 3000;
constexpr int most_attempts_to_leave = 60;

constexpr int matches_with_highlights = 1; // of each sitting: they take far longer than the rest

constexpr int odds_of_errand = 3;
constexpr int odds_of_new_team = 10;
constexpr int odds_of_save = 300;
constexpr int odds_of_first_save = 30;
constexpr int odds_of_burst = 10;

constexpr const char* leave_title = "click 160 100";

Script start_game(int manager_count) {
    constexpr std::array names{"ANN", "BEN", "CHRISTABEL-MARY", "DAI JONES"};
    Script script{leave_title, click(150, 90), click(160, 80)};
    for (int manager = 0; manager < manager_count; ++manager) {
        script.push_back(std::string("type ") + names[manager] + '\r');
    }
    if (manager_count < max_managers) script.push_back("key enter");
    return script;
}

Script resume_game(int slot) {
    // The click before it is an input, so the game is settled by the time this call looks at the
    // managers.
    const auto confirm = [] {
        expect(num_managers > 0, "the saved game was not resumed");
        ++diary().times(Deed::resumed);
    };
    return {leave_title, click(72 + 32 * slot, 150), confirm};
}

// Until somebody has been sacked, and in some later years, a manager fields his worst team.
bool means_to_win() {
    constexpr int years_between_slumps = 4;
    // The manager's number staggers the slumps: manager 1 has his in years that leave 3 when
    // divided by 4.
    return diary().times(Deed::sacked) > 0 && (current_year + current_manager) % years_between_slumps != 0;
}

// The offers follow a manager's last salary, which is worked out anew before the next season.
void make_famous() {
    constexpr int top_salary = 400'000;
    for (manager_rec& manager : managers) manager.salary = top_salary;
}

bool is_run(const Step& step) { return step.command.starts_with("run "); }

bool is_input(const Step& step) { return step.call ? !step.settles : !is_run(step); }

} // namespace

Player::Player(const Career& career_to_play) : career(career_to_play) {
    plan(diary().saved_slot == 0 ? start_game(career.managers) : resume_game(diary().saved_slot));
}

void Player::read(const PrintedText& printed) {
    if (printed.font != Font::big) return;
    if (career.famous && printed.text == "sponsor earnings") make_famous();
    lettering = printed.text;
    if (picture == "INFOBACK.DAT") attempts = 0; // one notice has followed another
}

std::optional<std::string> Player::next_command() {
    for (;;) {
        if (must_settle()) {
            last = Last::settle;
            return "settle";
        }
        if (diary().finished) return std::nullopt;
        if (agenda.empty()) {
            look();
            plan(decide());
            continue;
        }
        // The step leaves the agenda before it is called, since the call may put new steps at the
        // front.
        const Step step = std::move(agenda.front());
        agenda.pop_front();
        if (is_run(step)) last = Last::run;
        if (is_input(step)) {
            last = Last::input;
            ++(pushed_aside ? diary().random_inputs : diary().steady_inputs);
        }
        if (!step.call) return step.command;
        step.call();
    }
}

// Before each decision, and after each input unless a `run` follows it.
bool Player::must_settle() const {
    if (agenda.empty()) return last != Last::settle;
    return last == Last::input && !is_run(agenda.front());
}

// New steps go before what is left, so a call's script is played at the place where the call
// stood.
void Player::plan(const Script& script) { agenda.insert(agenda.begin(), script.begin(), script.end()); }

void Player::look() {
    if (std::exchange(picture, host::file_opened_last()) != picture) attempts = 0;
    if (std::exchange(week, current_week) != week) decisions_this_week = 0;
    expect(attempts < most_attempts_to_leave, "there is no way out of this screen");
    expect(++decisions_this_week < most_decisions_in_a_week, "the game does not go on");
    // A career of full length is left to the game to end. One of 3 seasons is over when the year
    // reaches first_year + 3.
    diary().finished = career.seasons < season_count && current_year == first_year + career.seasons;
}

Script Player::decide() {
    pushed_aside = false;
    if (career.with_random_player && one_in(odds_of_burst)) return give_way(random_burst());
    if (picture == "MAINSCR.DAT") return manage();
    if (picture == "SLCTTEAM.DAT" && attempts++ == 0) return choose_job();
    if (picture == "INFOBACK.DAT" && lettering == "5 YEARS") return choose_contract();
    if (picture == "INFOBACK.DAT" && lettering == "CLICK MOUSE") return sell_player();
    return {way_out(picture, attempts++)};
}

Script Player::manage() {
    if (anims_on && matches >= matches_with_highlights && quit_flag == play_on) return switch_highlights();
    if (one_in(odds_of_errand)) return run_errand();

    const bool to_win = means_to_win();
    // An empty script means that there is nothing to change, and the turn goes on to saving or
    // playing.
    if (!squad_fit(current_club()) || !to_win || one_in(odds_of_new_team)) {
        if (Script changes = pick_team(to_win); !changes.empty()) return changes;
    }
    if (one_in(diary().saved_slot == 0 ? odds_of_first_save : odds_of_save)) return save_game();
    return play_match();
}

// Blind clicks seldom find the screens that lie deep, so the random player often takes over half-way through an errand.
Script Player::run_errand() {
    Script errand = some_errand();
    if (errand.empty() || !career.with_random_player || one_in(2)) return errand;
    // At least the first step is kept; a cut at 2 leaves two of five steps. The burst is drawn
    // when its call is reached, so it starts from where the mouse is then, and the steps before it
    // still count as steady.
    errand.erase(errand.begin() + between(1, std::ssize(errand)), errand.end());
    errand.push_back([this] { plan(give_way(random_burst())); });
    return errand;
}

// The mark lasts until the next decide(). The attempts start again, because the burst may leave
// the player in a different place.
Script Player::give_way(Script burst) {
    pushed_aside = true;
    attempts = 0;
    return burst;
}

Script Player::play_match() {
    // The run after the click keeps the game from being settled first, so this call can come while
    // a match is in progress. If another file was opened last, no live match has come up.
    const auto at_kick_off = [this] {
        if (host::file_opened_last() != "MATCH2.DAT") return;
        ++matches;
        if (career.with_random_player && one_in(2)) return plan(give_way(hurried_burst()));
        // Held down, the button repeats.
        if (match_speed > 0) plan({hold(163, 8, 1000)});
    };
    return {click(295, 170), "run 1000", at_kick_off};
}
