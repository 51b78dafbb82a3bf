/*
 * Fuzzes the save file, the team file and the fixture template. The mutators read a file into
 * records, which for saves and teams are the global world itself, change them there and write them
 * out again; a file that cannot be read is damaged blindly instead. The play functions return
 * false if the file is refused, and otherwise hand the resulting world to `play_on_from_here`.
 * Because the world is global, a mutator has to set `num_managers` or `fixture_ptr` itself where
 * its file does not bring them.
 */
#include <algorithm>

#include "fuzz/bench.h"
#include "fuzz/mutation.h"
#include "fuzz/play_on.h"
#include "pc/files.h"
#include "support/seeded_world.h"
#include "support/unwatched_season.h"
#include "world/board.h"
#include "world/close_season.h"
#include "world/jobs.h"
#include "world/player_moves.h"
#include "world/save_file.h"
#include "world/team_file.h"
#include "world/validation.h"
#include "world/world.h"

// Nearly any blind change to these files is refused, so they are mutated as records, which are kept valid.

namespace {

constexpr int slot = 1;
constexpr int most_changes = 40;

int any_club() { return luck.chance(num_teams); }

// The managers' clubs and their next opponents are those that are looked at most closely.
int club_of_interest() {
    // Without managers there is nobody to follow. The template mutator relies on this after
    // setting `num_managers` to 0.
    if (num_managers == 0 || one_in(4)) return any_club();
    const int own = managers[luck.chance(num_managers)].club;
    const auto is_his = [own](const fixture_rec& fixture) { return fixture.has_both_sides() && fixture.involves(own); };
    const auto next = std::find_if(fixture_list.begin() + fixture_ptr, fixture_list.end(), is_his);
    return next == fixture_list.end() || one_in(2) ? own : next->opponent_of(own);
}

void change_club(int club) {
    const team_rec before = teams[club];
    scramble_record(teams[club], [](const team_rec& team) { return is_valid_team(team, num_managers); });
    // Put back because other records must agree with them, such as `manager` with the managers'
    // `club` and `squad_size` with the filled slots. The division is changed by `exchange_places`
    // instead.
    teams[club].computer_run = before.computer_run;
    teams[club].manager = before.manager;
    teams[club].division = before.division;
    teams[club].squad_size = before.squad_size;
}

void change_squad(int club) {
    const auto slots = player_slots(club);
    // One altered player is copied into many slots, so that an odd record is met all over the
    // squad. The changes should start from a valid player, hence the name for an empty slot.
    player_rec model = slots.front();
    if (model.name.empty()) model.name = "MODEL";
    scramble_record(model, is_valid_player);
    const int size = one_in(2) ? teams[club].squad_size : between(0, squad_slots);
    const int odds = between(1, 8);
    for (int i = 0; i < squad_slots; ++i) {
        // Keeps the slots in step with the size: with a size of 2, slots 0 and 1 hold players and
        // the rest are cleared.
        if (i >= size) {
            slots[i] = {};
        } else if (slots[i].name.empty() || one_in(odds)) {
            slots[i] = model;
        }
    }
    teams[club].squad_size = size;
}

void change_manager(int number) {
    const int club = managers[number].club;
    scramble_record(managers[number], [](const manager_rec& manager) {
        return is_valid_manager(manager) && manager.weeks_over_limit < board_patience;
    });
    managers[number].club = club;
    scramble_record(history[number][luck.chance(season_count)], is_valid_history);
}

// Each takes the other's place and division.
void exchange_places(std::int16_t& one, std::int16_t& other) {
    // Clubs with a human manager stay put. For the others, the club's own `division` and its place
    // in the list change together, so that the two still agree.
    if (is_human(one) || is_human(other)) return;
    const Division division = teams[one].division;
    teams[one].division = teams[other].division;
    teams[other].division = division;
    std::swap(one, other);
}

void change_divisions() {
    const auto home_divisions = std::span(all_divisions).first(one_in(100) ? division_count : division_count - 1);
    const auto one = division_clubs(any_of(home_divisions));
    const auto other = division_clubs(any_of(home_divisions));
    const int count = between(1, std::min(one.size(), other.size()));
    // Pairs the top of one list with the bottom of the other: place 0 goes with the last place,
    // place 1 with the last but one.
    for (int place = 0; place < count; ++place) exchange_places(one[place], other[other.size() - 1 - place]);
}

void change_fixture(fixture_rec& fixture, int side_limit) {
    const auto any_side = [=] {
        // Comes out as a third undecided, a third clubs of interest and a third numbers below
        // `side_limit`, since the second draw halves the remaining two thirds.
        return one_in(3) ? undecided : one_in(2) ? club_of_interest() : luck.chance(side_limit);
    };
    switch (luck.chance(4)) {
    case 0:
        fixture.home = any_side();
        break;
    case 1:
        fixture.away = any_side();
        break;
    case 2:
        fixture.tie_mode = static_cast<TieMode>(between(0, index_of(TieMode::penalties)));
        break;
    default:
        fixture.competition = static_cast<Competition>(luck.chance(competition_count));
    }
}

void change_calendar(std::vector<fixture_rec>& calendar, int side_limit) {
    constexpr int finals_and_play_offs = 30;
    const std::vector<fixture_rec> before = calendar;
    // Starts from the season's beginning, from the present or from the last 30 fixtures, so that
    // those still to be played and the deciding ones are hit often.
    const int from = any_of(std::array{0, fixture_ptr, fixture_count - finals_and_play_offs});
    const int first = between(from, one_in(2) ? fixture_count - 1 : std::min(from + 60, fixture_count - 1));
    // Keeps the span inside the list: if `first` is the last fixture but one, at most 2 are
    // changed.
    const int count = std::min(between(1, 4), fixture_count - first);
    for (fixture_rec& fixture : std::span(calendar).subspan(first, count)) change_fixture(fixture, side_limit);
    if (one_in(20)) calendar.back().week = awkward_byte();
    // One invalid fixture undoes the whole change, except now and then, so that refusals are tried
    // too.
    if (!is_valid_fixture_list(calendar, side_limit) && !one_in(100)) calendar = before;
}

void go_to_week(int week) {
    current_week = week;
    // Finds the first fixture of the week; a week without one leaves the pointer at the end of the
    // list.
    fixture_ptr = std::ranges::find(fixture_list, week, &fixture_rec::week) - fixture_list.begin();
}

void change_progress() {
    if (one_in(4)) go_to_week(fixture_list[between(fixture_count - 200, fixture_count - 1)].week);
    if (one_in(4)) current_year = first_year + (one_in(2) ? season_count - 1 : luck.chance(season_count));
    if (one_in(4)) play_offs = {one_in(2), one_in(2), play_offs.semi_finals};
    if (one_in(4)) scramble_record(play_offs.semi_finals, [](const auto&) { return true; });
    *any_of(std::array{&premier_winners, &premier_runners_up, &league_cup_winners, &fa_cup_winners}) = any_club();
    fixture_rec& fixture =
        fixture_list[between(std::max(fixture_ptr - 20, 0), std::min(fixture_ptr + 20, fixture_count - 1))];
    fixture.home_goals = awkward_byte();
    fixture.away_goals = awkward_byte();
}

File saved_game() {
    require(static_cast<bool>(write_save_file(slot)), "a game can be saved");
    return pc::read_file(save_file_name(slot)).value();
}

bool load(const File& file) {
    const Substitute save(save_file_name(slot), file);
    return read_save_file(slot).outcome == LoadOutcome::loaded;
}

// A manager in each league, in the weeks in which something special happens.
std::vector<File> save_seeds() {
    std::vector<File> saves;
    seed_world();
    start_trans();
    play_unwatched_season();
    // Week 0 has to come last: each pass wipes the results from its week on, so starting there
    // would leave the other saves without any. The managers add up from pass to pass, and
    // `num_managers` picks the league for the next one before it is added.
    for (const int week : {play_off_final_week, play_off_pairing_week - 1, fa_cup_draw_week - 1, 0}) {
        add_human_manager(division_clubs(league_divisions[num_managers])[2]);
        go_to_week(week);
        for (fixture_rec& fixture : std::span(fixture_list).subspan(fixture_ptr)) fixture.home_goals = not_played;
        play_offs.semi_finals_set = week > play_off_pairing_week;
        play_offs.finals_set = false;
        saves.push_back(saved_game());
    }
    return saves;
}

void mutate_save(File& file) {
    // `load` is called for its effect too: it fills the world that the changes below work on.
    if (one_in(10) || !load(file)) return damage(file);
    // `change_manager` stands here twice and so is drawn twice as often as the others.
    constexpr std::array<void (*)(), 7> changes{[] { change_club(club_of_interest()); },
                                                [] { change_squad(club_of_interest()); },
                                                [] { change_manager(luck.chance(num_managers)); },
                                                [] { change_manager(luck.chance(num_managers)); },
                                                [] { change_calendar(fixture_list, num_teams); },
                                                change_divisions,
                                                change_progress};
    for (int left = between(1, most_changes); left > 0; --left) any_of(changes)();
    file = saved_game();
}

bool play_save(const File& file, int) {
    if (!load(file)) return false;
    play_on_from_here();
    return true;
}

template <typename Record>
void append(File& file, std::span<const Record> records) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(records.data());
    file.insert(file.end(), bytes, bytes + records.size_bytes());
}

// As a new game begins once its files are read, with managers who take any offer.
void begin_game() {
    managers = {};
    history = {};
    current_year = first_year;
    num_managers = between(1, max_managers);
    for (current_manager = 0; current_manager < num_managers; ++current_manager) {
        manager_in_turn().club = no_club_yet;
        accept_job(current_manager, "ANN", any_of(job_offers(current_manager, beginners_worth)));
        begin_career(current_manager);
    }
    current_manager = 0;
    start_trans();
    reset_season();
}

std::vector<File> team_file_seeds() { return {cd_file("teams/soccer.Eng"), cd_file("common/CUSTOM.DAT")}; }

void mutate_team_file(File& file) {
    // `is_valid_team` checks against this number, and a team file brings no managers; a count left
    // over from an earlier input would affect which changes are kept.
    num_managers = 0;
    if (one_in(10) || !read_teams(file)) return damage(file);
    for (int left = between(1, one_in(2) ? most_changes : 2 * num_teams); left > 0; --left) {
        one_in(2) ? change_club(any_club()) : change_squad(any_club());
    }
    file.clear();
    for (int club = 0; club < num_teams; ++club) {
        append<team_rec>(file, {&teams[club], 1});
        append<player_rec>(file, squad(club));
    }
}

bool play_team_file(const File& file, int) {
    if (!read_teams(file)) return false;
    randomise_players();
    begin_game();
    require(generate_fixtures(), "the sound template is taken");
    play_on_from_here();
    return true;
}

std::vector<File> template_seeds() { return {cd_file("common/INITFIXT.DAT")}; }

void mutate_template(File& file) {
    std::vector<fixture_rec> calendar(fixture_count);
    // A file too short for a whole calendar cannot be copied into one. Bytes beyond the calendar
    // are dropped when the file is rebuilt below.
    if (one_in(10) || file.size() < std::span(calendar).size_bytes()) return damage(file);
    std::memcpy(calendar.data(), file.data(), std::span(calendar).size_bytes());
    num_managers = fixture_ptr = 0;
    // Sides in a template are checked against `team_ref_count`, not against `num_teams` as in a
    // saved calendar.
    for (int left = between(1, most_changes); left > 0; --left) change_calendar(calendar, team_ref_count);
    file.clear();
    append<fixture_rec>(file, calendar);
}

bool play_template(const File& file, int) {
    static const File standard_teams = cd_file("teams/soccer.Eng");
    // Has to stay in scope until `generate_fixtures` has read the template under this name.
    const Substitute calendar("INITFIXT.DAT", file);
    require(read_teams(standard_teams), "the sound team file is taken");
    if (!generate_fixtures()) return false;
    randomise_players();
    begin_game();
    play_on_from_here();
    return true;
}

} // namespace

const Reader save_reader{"save", save_seeds, mutate_save, play_save};
const Reader team_file_reader{"team_file", team_file_seeds, mutate_team_file, play_team_file};
const Reader template_reader{"template", template_seeds, mutate_template, play_template};
