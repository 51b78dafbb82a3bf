/*
 * Leads the game through its screens in one language, with the widest names that can turn up, so
 * that its texts appear where they have the least room. The tour runs its stages in a fixed order,
 * and start_afresh rebuilds the world before each of them. A stage bends the global state until a
 * certain text is due, then hands the screen's function and a script of input to see. Where the
 * number of clicks cannot be known beforehand, click_until_notice takes the place of see.
 */
#include "language/tour.h"

#include <algorithm>
#include <cstdlib>

#include "language/format_text.h"
#include "match/anim/caption.h"
#include "match/anim/scene.h"
#include "match/engine/set_up.h"
#include "match/live/commentary.h"
#include "match/live/formation_view.h"
#include "match/live/match_screen.h"
#include "match/live/report.h"
#include "match/shoot_out.h"
#include "pc/program.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/approach.h"
#include "screens/bank.h"
#include "screens/building.h"
#include "screens/chairman.h"
#include "screens/finances.h"
#include "screens/fixtures.h"
#include "screens/formation.h"
#include "screens/information.h"
#include "screens/injuries.h"
#include "screens/league_tables.h"
#include "screens/main_menu.h"
#include "screens/manager_history.h"
#include "screens/notice.h"
#include "screens/options.h"
#include "screens/player_contract.h"
#include "screens/player_list.h"
#include "screens/recruitment.h"
#include "screens/results.h"
#include "screens/shooters.h"
#include "screens/squad.h"
#include "screens/stadium.h"
#include "screens/staff.h"
#include "screens/stand.h"
#include "screens/top_twenty.h"
#include "screens/transfers.h"
#include "screens/view_team.h"
#include "season/match_day.h"
#include "season/new_game.h"
#include "season/new_week.h"
#include "season/saved_game.h"
#include "season/season.h"
#include "season/season_end.h"
#include "support/seeded_world.h"
#include "world/board.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/stadium.h"
#include "world/staff.h"
#include "world/team_file.h"
#include "world/world.h"

namespace {

// Stages that want a poor manager set the balance to 0 themselves.
constexpr std::int32_t fortune = 50'000'000;

const Step anywhere = click(300, 190);

struct Names {
    std::string club, ground, manager, player, staff;
};

// Measures in pixels of the small font, not in letters. Of two equally wide names the earlier one
// stays.
void keep_wider(std::string& widest, std::string_view name) {
    if (prop_string_length(name) > prop_string_length(widest)) widest = name;
}

// Staff names come from the build's list of surnames, the others from all the team files. Reading
// a file replaces the global teams and players, so each file is searched before the next is read.
// The world is left with the last file's teams, and has to be seeded again before use.
Names widest_names() {
    Names names;
    for (const std::string_view name : *build_settings().surnames) keep_wider(names.staff, name);
    seed_world();
    for (const std::string_view file : team_files) {
        EXPECT_TRUE(read_teams(cd_file(file)));
        for (const team_rec& team : teams) {
            keep_wider(names.club, team.name);
            keep_wider(names.ground, team.ground_name);
            keep_wider(names.manager, team.manager_name);
        }
        for (const player_rec& player : players) keep_wider(names.player, player.name);
    }
    return names;
}

// Needs a manager in turn, and is to run after whatever creates teams, players and staff, as their
// names would replace these.
void give_names(const Names& names) {
    for (team_rec& team : teams) {
        team.name = names.club;
        team.ground_name = names.ground;
        // A club run by a person bears the name that the tour types in, the others the widest from
        // the files.
        team.manager_name = team.computer_run ? names.manager : typed_name;
    }
    for (player_rec& player : players) {
        // A slot without a name stays that way, so that it is not taken for a player.
        if (!player.name.empty()) player.name = names.player;
    }
    for (int index = 0; index < staff_pool_size; ++index) {
        free_coaches[index].name = names.staff;
        free_scouts[index].name = free_physios[index].name = names.staff;
    }
    manager_in_turn().coach.name = names.staff;
    manager_in_turn().scout.name = manager_in_turn().physio.name = names.staff;
}

// The first week of a rich manager whose club has the first fixture, at home.
void start_afresh(const Names& names) {
    // Stages alter these globals: see_the_lists moves the year on, see_the_weeks sets the cheat
    // mode and see_the_games_end the quit flag.
    current_year = first_year;
    quit_flag = play_on;
    cheat_mode = CheatMode::off;
    seed_world();
    // The order counts from here. The fixture exists once the world is seeded, the staff are
    // created for the manager just added, and the names go over them all at the end.
    add_human_manager(current_fixture().home);
    staff_create();
    give_names(names);
    manager_in_turn().balance = fortune;
}

// Casts the numbers from 0 up to competition_count - 1, so it relies on the competitions being
// numbered without gaps.
void for_each_competition(const std::function<void(Competition)>& action) {
    for (int number = 0; number < competition_count; ++number) action(static_cast<Competition>(number));
}

} // namespace

void TourTest::tour(const Language& language) {
    // The language comes first, since the search for the widest names reads the settings of the
    // build in use.
    use_language(language);
    load_fonts();
    load_voplyrs();
    machine_speed = 100'000;
    // Gathered once for the whole tour; the search overwrites the world, which start_afresh then
    // restores for each stage.
    const Names names = widest_names();
    for (const auto stage :
         {&TourTest::see_the_start, &TourTest::see_the_office, &TourTest::see_the_squad, &TourTest::see_the_staff,
          &TourTest::see_the_stadium, &TourTest::see_the_lists, &TourTest::see_the_market, &TourTest::see_a_match,
          &TourTest::see_the_highlights, &TourTest::see_the_weeks, &TourTest::see_a_cup_tie,
          &TourTest::see_the_seasons_end, &TourTest::see_the_games_end}) {
        start_afresh(names);
        (this->*stage)();
    }
}

// Puts a picture before each step of input, so that the screen is caught as the player would see
// it when acting, and takes one more when the action is over. Steps that are calls or begin with
// "run " get none. A click, a "type" and a "run 1500" therefore make 2 + 1 = 3 pictures.
void TourTest::see(const std::function<void()>& action, const Script& script) {
    Script steps;
    for (const Step& step : script) {
        if (!step.call && !step.command.starts_with("run ")) steps.emplace_back([this] { take_picture(); });
        steps.push_back(step);
    }
    limit_mouse_to_screen();
    play(steps, action);
    take_picture();
}

void TourTest::click_until_notice(const std::function<void()>& action) {
    // The script is made up as it goes along. The flag flips at each call, so "settle" comes first
    // and then alternates with a click, and the check for the notice always follows a settling. An
    // empty result ends the script.
    host::feed_script([settled = false]() mutable -> std::optional<std::string> {
        settled = !settled;
        if (settled) return "settle";
        if (host::file_opened_last() == notice_picture) return std::nullopt;
        // An injury would hold the tour up on the substitutes' bench.
        for (player_rec& player : squad(current_club())) player.injury_weeks = 0;
        return click(290, 170).command;
    });
    // The action must not return by itself: it is to be left through ProgramExit. If it returns
    // before the notice is reached, the test fails here.
    EXPECT_THROW(action(), pc::ProgramExit);
    take_picture();
}

// Without the environment variable this does nothing and the count stands still. Otherwise the
// seventh picture is named after the build's title and 007, and the count runs on from stage to
// stage.
void TourTest::take_picture() {
    const char* const folder = std::getenv("FENWARROW_TOUR_SHOTS");
    if (folder) shot(format_text("%s/%s %03d.png", folder, build_settings().title, ++pictures_taken));
}

void TourTest::see_the_start() {
    // The same English team file serves for all languages, and must be in place before initialise
    // runs.
    write_file("SOCCER.DAT", cd_file("teams/soccer.Eng"));
    see(initialise, {click(150, 90), click(160, 80), format_text("type %s\r\r", typed_name)});
}

void TourTest::see_the_office() {
    manager_rec& manager = manager_in_turn();
    see(main_menu);
    // The manager's club was at home in the first look; from here on it plays away.
    std::swap(current_fixture().home, current_fixture().away);
    for_each_competition([&](Competition competition) {
        current_fixture().competition = competition;
        // A league match needs a club of that league, so the division follows the competition. Cup
        // ties leave it as it is.
        if (is_league(competition)) teams[manager.club].division = league_divisions[index_of(competition)];
        see(main_menu);
    });
    // The loop leaves the club in the division of the last league it tried.
    teams[manager.club].division = Division::premier;
    see(information);
    see(options);
    // Figures of seven and six digits, to fill the columns of the accounts.
    manager.stmt_sales = manager.stmt_purchases = manager.stmt_loans = 9'999'999;
    manager.stmt_gate = manager.stmt_improvements = manager.player_wages = manager.youth_investment = 999'999;
    see(finances);
    see(bank, {click(120, 110), "type 999999999\r", "run 1500"});

    manager.target_position = division_numbers[index_of(Division::premier)];
    // One look at the chairman for each of three levels of support, with the target position held
    // the same.
    for (const float support : {2.0F, 1.0F, 0.5F}) {
        teams[manager.club].support = support;
        see(chairman);
    }
    manager.target_position = 0;
    // One and several, for the weeks over the limit and the years of contract alike.
    for (const int count : {1, 3}) {
        manager.weeks_over_limit = manager.contract_years = count;
        see(chairman, {click(50, 130)});
    }
}

void TourTest::see_the_squad() {
    const int club = current_club();
    see(show_injuries);
    // A full side of injured players, after a first look at the list as the new game has it.
    for (player_rec& player : squad(club).first(players_on_pitch)) player.injury_weeks = 12;
    see(show_injuries);

    // One player is captain and on the transfer list at once, another is on the list alone.
    squad(club)[1].captain = squad(club)[1].transfer_listed = true;
    squad(club)[12].transfer_listed = true;
    const Step first_row = click(50, 31);
    see([] { select_players(); }, {first_row, first_row, click(160, 135), first_row, click(160, 170)});
    for (int nation = 0; nation < nationality_count; ++nation) {
        squad(club)[0].nationality = nation;
        // Called without see, so the nationalities are printed but no pictures are taken of them.
        show_player_stats(club, 0, 0);
    }
    see([] { select_players_LITE(0, 2, squada); }, {click(290, 185), click(50, 103)});

    see(formation, {click(280, 15), "key n", click(230, 57), anywhere, click(230, 77), click(20, 30)});

    const auto contract = [&] { plyr_contract(club, squad(club)[0]); };
    // The same click is tried twice: first without money, then with a squad of no more than a full
    // side as well. The balance stays at 0 for both.
    manager_in_turn().balance = 0;
    see(contract, {click(230, 170)});
    teams[club].squad_size = players_on_pitch;
    see(contract, {click(230, 170)});
}

void TourTest::see_the_staff() {
    manager_rec& manager = manager_in_turn();
    const Step fire_coach = click(40, 178);
    const Step hire_physio = click(50, 150);
    see(staff_screen, {fire_coach, "key y"});
    see(hire_staff, {hire_physio});
    see(hire_staff, {click(50, 42)});
    // The physio could be paid for the first time round; now the same click meets an empty purse.
    manager.balance = 0;
    see(hire_staff, {hire_physio});
    see(staff_screen, {click(200, 125), "run 1000"});
}

void TourTest::see_the_stadium() {
    stand_rec& stand = manager_in_turn().stands[0];
    // Counts the places of the first manager's ground before any of its stands is shown.
    count_places(0);
    for (int number = 0; number < stand_count; ++number) see([=] { edit_stand(number); });

    const auto propose = [&](void (*works)(int), int number) {
        // The stand is put back before each proposal, so that works agreed to earlier do not
        // change the answer to the next. It has 2000 places of at most 9000. The reference is to
        // stand 0, the one that works(0) deals with.
        stand = {.seats = 1000,
                 .standing = 1000,
                 .seat_price = 990,
                 .standing_price = 990,
                 .closed_until = 0,
                 .max_capacity = 9000};
        see([=] { works(0); }, {format_text("type %d\r", number)});
    };
    manager_in_turn().balance = 0;
    propose(build_seats, 2000);
    manager_in_turn().balance = fortune;
    // Nothing at all, more than the 9000 the stand can hold, and a number that fits: 1000 + 1000 +
    // 5000 = 7000.
    for (const int number : {0, 9999, 5000}) propose(build_seats, number);
    // More than the 1000 standing places there are, and half of them.
    for (const int number : {9999, 500}) propose(convert_standing, number);
    for (const int number : {0, 5000}) propose(build_standing, number);
    stand.closed_until = 40;
    see(edit_stadium, {click(30, 58)});
}

void TourTest::see_the_lists() {
    const Step next_week = click(245, 180);
    // Gives the division's list a fixture whose opponent is not known yet.
    fixture_list[1].away = undecided;
    see(division_fixtures, {click(80, 180), next_week});
    // Opens the cup screen anew for each position along the bottom row.
    for (const int x : {20, 70, 110, 160, 200}) see(cup_fixtures, {click(x, 180)});
    for (const int index : {find_fixture(Competition::fa_cup), find_fixture(Competition::play_off1)}) {
        see([=] { fixture_screen(fixture_list[index].week, fixture_list[index].competition); });
    }

    for (const Division division : league_divisions) see([=] { league_tables(division); });
    see([] { view_team(current_fixture().away, TeamView::view_only); });
    see(shooters, {click(300, 10), click(220, 185)});
    for (const TopTwenty kind : {TopTwenty::goalkeepers, TopTwenty::defenders, TopTwenty::midfielders,
                                 TopTwenty::attackers, TopTwenty::club_managers}) {
        see([=] { top_twenty(kind); });
    }

    const auto own_history = [] { manager_history(0); };
    see(own_history);
    // Writes one finished season by hand and moves the year on, so that the second look at the
    // history has a line to show.
    history[0][0] = {0, Division::three, 22, 1, 1, 1, 1, 1};
    ++current_year;
    see(own_history, {click(220, 185)});
}

void TourTest::see_the_market() {
    const Step make_offer = click(280, 105);
    see(transfers, {click(160, 185), click(100, 185)});
    // The same click once more, now for a manager whose scout has no name.
    manager_in_turn().scout.name.clear();
    see(transfers, {click(160, 185)});

    const auto bid_for_a_player_of = [](int club) {
        // Copies the club number, because the function it makes is called after the parameter is
        // gone.
        return [=] {
            player_rec& player = squad(club)[5];
            // Captain, listed and injured all at once, so that a single approach has all three to
            // mention.
            player.captain = player.transfer_listed = true;
            player.injury_weeks = 1;
            approach(player, club);
        };
    };
    const int rival = current_fixture().away;
    see(bid_for_a_player_of(current_club()), {make_offer, make_offer, make_offer});
    see(bid_for_a_player_of(rival),
        {click(240, 45), "type 9999999\r", click(240, 70), "type 30000000\r", make_offer, make_offer, make_offer});

    add_human_manager(division3.back());
    // This manager is added after give_names has run, so the typed name is put in by hand.
    teams[current_club()].manager_name = typed_name;
    see(bid_for_a_player_of(rival), {make_offer});
    see([&] { approach(squad(rival)[1], rival); }, {make_offer, make_offer, make_offer});
    current_week = 40;
    see(bid_for_a_player_of(rival), {make_offer});
}

void TourTest::see_a_match() {
    Match match = set_up_match(current_fixture().home, current_fixture().away);
    match.play.tick = ticks_per_half;
    see([&] { show_match_screen(match, Transition::cut); });
    // Goes through the events by number up to and including punches; an event numbered after it
    // would not be seen. Each one is commented on and drawn, but a picture is taken of every
    // third: 0, 3, 6 and so on.
    for (int kind = 0; kind <= index_of(Event::punches); ++kind) {
        comment_on(match, {static_cast<Event>(kind), side_a, 0});
        match_view(match);
        if (kind % 3 == 0) take_picture();
    }
    // The report reads the half from the match, so the loop counts in the match itself.
    for (match.play.half = 1; match.play.half <= 2; ++match.play.half) see([&] { show_report(match); });
    see([&] { penalty_text(10, 10, match.club(side_a), match.club(side_b)); });
}

void TourTest::see_the_highlights() {
    // The scene's globals are set directly, with no scene played. Two states of the ball and six
    // sets of flags make twelve captions.
    MQ_attack_team = squad(current_club()).data();
    MQ_number.fill(players_on_pitch - 1);
    MQ_delay_before_kick = 1;
    for (const bool over : {false, true}) {
        MQ_ball_dead = over;
        // The plus signs turn the flags into int, so that the list has one type throughout.
        for (const int flags : {0, +scene_goal, +scene_wide, +scene_penalty, +scene_corner, +scene_free_kick}) {
            MQ_anim_flags = flags;
            // Wipes the frame, or the caption of the previous turn would lie under the new one.
            std::ranges::fill(page_frame(), 0);
            MqUpdateText();
            MqRenderText();
        }
    }
}

void TourTest::see_the_weeks() {
    manager_rec& manager = manager_in_turn();
    open_results();
    // One result for each competition, with two-digit scores to take up room.
    for_each_competition([](Competition competition) {
        list_result({0, competition, 1, 2, 10, 10, TieMode::one_match}, 100'000);
    });
    see(close_results);

    // Bids and youth players come by chance, so the same week is begun until they do.
    cheat_mode = CheatMode::quick_results_without_waits;
    // The loop has no way out of its own: it ends when an exception from within breaks it off,
    // which is left to play.
    const auto begin_weeks = [] {
        for (;;) {
            open_results();
            begin_week();
        }
    };
    current_fixture().week = 1;
    for (player_rec& player : squad(manager.club)) player.transfer_listed = true;
    see(begin_weeks);

    for (player_rec& player : squad(manager.club)) player.transfer_listed = false;
    manager.loan = 2 * get_loan_limit(0);
    // One week short of the board's patience, with a loan of twice the limit, so that the next
    // week over the limit uses it up.
    manager.weeks_over_limit = board_patience - 1;
    see(begin_weeks);

    manager.youth_investment = 5000;
    see([] {
        // Another loop without an end; here the results are opened once and the youth players are
        // drawn again and again.
        for (open_results();;) youth_generation(0);
    });
}

void TourTest::see_a_cup_tie() {
    // Both ties below are played to a notice by click_until_notice, as the number of clicks a
    // match takes is not fixed.
    const auto take_turns = [] { play_managers_fixtures(false); };
    anims_on = false;
    current_fixture().tie_mode = TieMode::two_legs;
    click_until_notice(take_turns);

    // Three players cannot make up a side, so the second tie begins with a squad that is too
    // small.
    teams[current_club()].squad_size = 3;
    click_until_notice(take_turns);
}

void TourTest::see_the_seasons_end() {
    manager_rec& manager = manager_in_turn();
    const Step leave_tables = click(290, 185);
    const Step two_years = click(50, 120);
    const Step let_him_go = click(50, 80);

    manager.target_position = division_numbers[index_of(Division::premier)];
    // All contracts of the manager, his staff and one player are in their last year, so the end of
    // the season has to deal with each. The clicks below must keep to the order in which
    // end_season puts its questions.
    manager.contract_years = manager.coach.contract_years = 1;
    manager.scout.contract_years = manager.physio.contract_years = squad(manager.club)[0].contract_years = 1;
    teams[manager.club].squad_size = players_on_pitch;
    see(end_season,
        {leave_tables, anywhere, anywhere, two_years, anywhere, two_years, two_years, two_years, let_him_go});

    // A second end of season follows on the world the first one left, with no target and the
    // manager's contract in its last year again.
    manager.target_position = 0;
    manager.contract_years = 1;
    see(end_season, {leave_tables, anywhere, anywhere});
}

void TourTest::see_the_games_end() {
    quit_flag = quit_without_saving;
    see([] {
        // The picture is put up by hand, because leave_game is called here without the menu before
        // it.
        fade_pic_swap("OPTIONS.DAT");
        leave_game();
    });

    // Resuming needs a saved game, so one is written under the number that load_game is set to in
    // the same expression. If that fails, the rest of the stage is given up.
    ASSERT_TRUE(write_save_file(load_game = 1));
    see([] {
        fade_pic_swap("START.DAT");
        resume_saved_game();
    });
    see(game_over);
}
