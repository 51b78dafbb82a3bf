/*
 * Writes the running game to a numbered slot and reads it back. Saving streams the records into a
 * draft, which takes the slot's name only after it has been synced and closed. Loading collects
 * everything in a SavedGame, checks managers, clubs and calendar, and only then overwrites the
 * globals. Both rely on `num_teams` for the number of clubs, so the world must be set up first.
 * Records are stored byte for byte as they lie in memory, which makes their layout the file
 * format.
 */
#include "world/save_file.h"

#include <algorithm>
#include <optional>

#include "language/format_text.h"
#include "world/board.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/validation.h"
#include "world/world.h"

// A save file is a Header, then each club's record followed by its players', then a Progress.

namespace {

// Tried only when a load has failed, to tell a game with another number of clubs from a damaged
// file.
constexpr std::array club_counts_of_the_builds{188, 156};

struct Header {
    std::int16_t zero;
    std::int16_t year;
    std::int16_t week;
};
static_assert(sizeof(Header) == 6);

// Mirrors globals that lie in several headers. A member added here must be handled in both
// present_progress() and restore_progress(), and it changes the length that read_game() accepts.
struct Progress {
    std::array<std::int16_t, team_ref_count> places; // the six divisions, end to end
    std::array<manager_rec, max_managers> managers;
    std::array<std::array<history_rec, season_count>, max_managers> history;
    std::int16_t num_managers;
    std::int16_t current_manager;
    std::int16_t semi_finals_set;
    std::int16_t finals_set;
    std::array<fixture_rec, fixture_count> fixtures;
    std::int16_t week_start;
    std::array<SemiFinal, semi_final_count> semi_finals;
    std::int16_t premier_winners;
    std::int16_t premier_runners_up;
    std::int16_t league_cup_winners;
    std::int16_t fa_cup_winners;
};
// Guards the file format: a member that changes size, or padding between members, would make
// existing saves unreadable.
static_assert(sizeof(Progress) == 19'826);

// A game as it was read, before it is trusted.
struct SavedGame {
    Header header{};
    std::vector<team_rec> teams;
    std::vector<player_rec> players;
    Progress progress{};
    std::vector<int> oversized_squads;
};

template <typename Record>
bool write_records(pc::File& file, const Record* records, std::size_t count = 1) {
    return jwrite(records, sizeof(Record), count, file) == sizeof(Record) * count;
}

template <typename Record>
bool read_records(pc::File& file, Record* records, std::size_t count = 1) {
    return jread(records, sizeof(Record), count, file) == sizeof(Record) * count;
}

Progress present_progress() {
    Progress progress{};
    for (const Division division : all_divisions) {
        // clubs_above() gives the division's offset in `places`. restore_progress() must use the
        // same one to find the clubs again.
        std::ranges::copy(division_clubs(division), &progress.places[clubs_above(division)]);
    }
    progress.managers = managers;
    progress.history = history;
    progress.num_managers = num_managers;
    progress.current_manager = current_manager;
    progress.semi_finals_set = play_offs.semi_finals_set;
    progress.finals_set = play_offs.finals_set;
    std::ranges::copy(fixture_list, progress.fixtures.begin());
    progress.week_start = fixture_ptr;
    progress.semi_finals = play_offs.semi_finals;
    progress.premier_winners = premier_winners;
    progress.premier_runners_up = premier_runners_up;
    progress.league_cup_winners = league_cup_winners;
    progress.fa_cup_winners = fa_cup_winners;
    return progress;
}

void restore_progress(const Progress& progress) {
    for (const Division division : all_divisions) {
        const auto clubs = division_clubs(division);
        std::copy_n(&progress.places[clubs_above(division)], clubs.size(), clubs.begin());
    }
    managers = progress.managers;
    history = progress.history;
    num_managers = progress.num_managers;
    current_manager = progress.current_manager;
    // The two flags are stored as 16-bit numbers, and any value but 0 counts as set.
    play_offs = {progress.semi_finals_set != 0, progress.finals_set != 0, progress.semi_finals};
    fixture_list.assign(progress.fixtures.begin(), progress.fixtures.end());
    fixture_ptr = progress.week_start;
    premier_winners = progress.premier_winners;
    premier_runners_up = progress.premier_runners_up;
    league_cup_winners = progress.league_cup_winners;
    fa_cup_winners = progress.fa_cup_winners;
}

bool write_game(pc::File& file) {
    const Header header{0, static_cast<std::int16_t>(current_year), static_cast<std::int16_t>(current_week)};
    if (!write_records(file, &header)) return false;
    for (int club = 0; club < num_teams; ++club) {
        if (!write_records(file, &teams[club])) return false;
        // Only filled slots are written, so clubs differ in length: one with 16 players takes 79 +
        // 16 * 39 = 703 bytes. A club can therefore be found only by reading those before it.
        if (!write_records(file, squad(club).data(), squad(club).size())) return false;
    }
    const Progress progress = present_progress();
    return write_records(file, &progress);
}

bool read_club(pc::File& file, SavedGame& game) {
    team_rec& team = game.teams.emplace_back();
    if (!read_records(file, &team)) return false;
    // Sized by the stored number, even if that is above `squad_slots`, because all the records
    // must be read for the next club to start at the right byte.
    std::vector<player_rec> stored(team.squad_size);
    if (!read_records(file, stored.data(), stored.size())) return false;
    // A stored squad of 26 is cut to its first 24 players, and the 26 is noted for the report.
    if (team.squad_size > squad_slots) {
        game.oversized_squads.push_back(team.squad_size);
        team.squad_size = squad_slots;
    }
    // Cuts a long squad or pads a short one with empty records, so that each club takes up exactly
    // 24 places in `players`.
    stored.resize(squad_slots);
    game.players.insert(game.players.end(), stored.begin(), stored.end());
    return true;
}

// Nothing unless the file holds exactly one game of so many clubs.
std::optional<SavedGame> read_game(pc::File& file, int club_count) {
    SavedGame game;
    // Goes back to the start because the same file may be read several times, with different club
    // counts.
    if (!file.seek(0) || !read_records(file, &game.header)) return std::nullopt;
    for (int club = 0; club < club_count; ++club) {
        if (!read_club(file, game)) return std::nullopt;
    }
    // Bytes left over mean a wrong club count or a damaged file, just as too few do.
    if (!read_records(file, &game.progress) || !file.read_rest().empty()) return std::nullopt;
    return game;
}

bool is_club(int index) { return index >= 0 && index < num_teams; }

bool has_valid_clubs(const SavedGame& game) {
    for (int club = 0; club < num_teams; ++club) {
        const team_rec& team = game.teams[club];
        if (!is_valid_team(team, game.progress.num_managers)) return false;
        // The link must hold in both directions: here the club's manager has to name this club,
        // and has_valid_managers() makes the reverse check.
        if (!team.computer_run && game.progress.managers[team.manager].club != club) return false;
        // Relies on the padding done in read_club(): the players of club 3 start at 3 * 24 = 72.
        const auto members = std::span(game.players).subspan(club * squad_slots, team.squad_size);
        if (!std::ranges::all_of(members, is_valid_player)) return false;
    }
    return are_valid_divisions(game.progress.places, game.teams);
}

bool has_valid_managers(const SavedGame& game) {
    const Progress& progress = game.progress;
    if (progress.num_managers > max_managers) return false;
    // Also refuses a game without managers, as no number is both at least 0 and below 0.
    if (progress.current_manager < 0 || progress.current_manager >= progress.num_managers) return false;
    for (int number = 0; number < progress.num_managers; ++number) {
        const manager_rec& manager = progress.managers[number];
        if (!is_valid_manager(manager) || manager.weeks_over_limit >= board_patience) return false;
        if (game.teams[manager.club].computer_run || game.teams[manager.club].manager != number) return false;
        if (!std::ranges::all_of(progress.history[number], is_valid_history)) return false;
    }
    return true;
}

bool has_valid_calendar(const SavedGame& game) {
    const Progress& progress = game.progress;
    // Finds the first fixture of the saved week, whose index must equal the stored `week_start`.
    // If week 12 begins at fixture 140, only 140 is accepted, so play resumes at the start of a
    // week.
    const auto week_start = std::ranges::find(progress.fixtures, game.header.week, &fixture_rec::week);
    const std::array holders{progress.premier_winners, progress.premier_runners_up, progress.league_cup_winners,
                             progress.fa_cup_winners};
    return game.header.year >= first_year && game.header.year < first_year + season_count &&
           week_start != progress.fixtures.end() && week_start - progress.fixtures.begin() == progress.week_start &&
           is_valid_fixture_list(progress.fixtures, num_teams) && std::ranges::all_of(holders, is_club);
}

// A match means only that the file has the right length for another club count; its values are not
// checked.
bool is_from_another_build(pc::File& file) {
    return std::ranges::any_of(club_counts_of_the_builds,
                               [&](int count) { return count != num_teams && read_game(file, count); });
}

} // namespace

std::string save_file_name(int slot) { return format_text("FWSAV%d.DAT", slot); }

SaveReport write_save_file(int slot) {
    const std::string draft = format_text("FWSAV%d.TMP", slot);
    pc::File file = pc::create_file(draft);
    // The order matters: each step runs only if the one before succeeded, so the old save is not
    // replaced until the draft has been synced and closed.
    if (write_game(file) && file.sync() && file.close() && pc::rename_file(draft, save_file_name(slot))) return {};
    // Taken before the clean-up, which may fail for reasons of its own.
    const pc::FileError reason = pc::last_file_error();
    pc::remove_file(draft);
    // A report holding `none` would read as saved, so a failure without a recorded reason becomes
    // `device_error`.
    return {reason == pc::FileError::none ? pc::FileError::device_error : reason};
}

LoadReport read_save_file(int slot) {
    pc::File file = pc::open_file(save_file_name(slot));
    if (!file) return {LoadOutcome::cannot_open};
    const std::optional<SavedGame> game = read_game(file, num_teams);
    // The managers come before the clubs because has_valid_clubs() uses `num_managers`, which
    // has_valid_managers() has then found to be in range.
    if (!game || !has_valid_managers(*game) || !has_valid_clubs(*game) || !has_valid_calendar(*game)) {
        if (is_from_another_build(file)) return {LoadOutcome::other_club_count};
        // A game that was read whole but failed a check has an impossible value; no game at all
        // means that the length was wrong.
        return {game ? LoadOutcome::impossible_value : LoadOutcome::wrong_length};
    }

    // The globals are first touched here, after the last check, which is why a refused file leaves
    // the world as it was.
    current_year = game->header.year;
    current_week = game->header.week;
    teams = game->teams;
    players = game->players;
    restore_progress(game->progress);
    return {LoadOutcome::loaded, game->oversized_squads};
}

std::size_t jwrite(const void* data, std::size_t size, std::size_t count, pc::File& file) {
    // Reports all the bytes or none, with no count for a partly written block.
    return file.write({static_cast<const std::uint8_t*>(data), size * count}) ? size * count : 0;
}

std::size_t jread(void* buffer, std::size_t size, std::size_t count, pc::File& file) {
    // An empty squad asks for nothing, and read_records() then expects 0, so this counts as
    // success.
    if (size * count == 0) return 0;
    // Rounds down to whole records: 100 bytes read at 39 each give 100 / 39 * 39 = 78.
    return file.read({static_cast<std::uint8_t*>(buffer), size * count}) / size * size;
}
