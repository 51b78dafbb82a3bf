/*
 * Loads clubs and their players from a team file and can then reroll the players. A file is a run
 * of club records, each followed by as many player records as its squad_size says; bytes after the
 * last club are ignored. Everything is read and validated in scratch vectors, and the world is
 * replaced only when all of it has passed.
 */
#include "world/team_file.h"

#include <cstring>

#include "pc/files.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/players.h"
#include "world/validation.h"
#include "world/world.h"

namespace {

// Takes a record off the front of the bytes. False if they run out.
template <typename Record>
bool take(std::span<const std::uint8_t>& bytes, Record& record) {
    if (bytes.size() < sizeof record) return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    bytes = bytes.subspan(sizeof record);
    return true;
}

bool take_club(std::span<const std::uint8_t>& bytes, team_rec& team, std::span<player_rec> slots) {
    if (!take(bytes, team)) return false;
    team.league.points = 0;
    team.division = Division::premier; // whatever the file says, a club's place in it decides
    // Must pass before squad_size is used: it limits the squad to squad_slots, and a larger one
    // would run past the club's slots.
    if (!is_valid_team(team, 0)) return false;
    for (player_rec& player : slots.first(team.squad_size)) {
        if (!take(bytes, player) || !is_valid_player(player)) return false;
    }
    return true;
}

} // namespace

bool read_team_file(std::string_view path) {
    const auto bytes = pc::read_file(path);
    return bytes && read_teams(*bytes);
}

bool read_teams(std::span<const std::uint8_t> bytes) {
    std::vector<team_rec> new_teams(num_teams);
    std::vector<player_rec> new_players(num_teams * squad_slots);
    for (int club = 0; club < num_teams; ++club) {
        // Each club owns a fixed block of squad_slots entries; those beyond its squad size keep
        // their default values.
        const auto slots = std::span(new_players).subspan(club * squad_slots, squad_slots);
        if (!take_club(bytes, new_teams[club], slots)) return false;
    }
    teams = new_teams;
    players = new_players;
    // Replaces the temporary premier division that take_club() gave each club.
    assign_divisions();
    return true;
}

void randomise_players() {
    for (int club = 0; club < num_teams; ++club) {
        const Division level = teams[club].division;
        const bool renamed = level == Division::nonleague && build_settings().renames_nonleague_players;
        for (player_rec& player : squad(club)) {
            recreate_player(player, level);
            // The salary is worked out from the player's new values, so it has to follow the
            // reroll. Outside the league it stays as recreate_player() left it.
            if (is_league(level)) player.salary = player_salary(player);
            if (renamed) player.name = random_surname();
        }
    }
}
