#include "world/youth.h"

#include <algorithm>
#include <optional>

#include "world/chance.h"
#include "world/players.h"
#include "world/world.h"

namespace {

constexpr int youngest_trainee = 16;
constexpr int trainee_ages = 3;
constexpr int least_trainee_skill = 10;
constexpr int trainee_skills = 5;

// The weekly investment that buys a youngster fit for each league.
constexpr std::array<Money, league_count> investment_for_level{5000, 3000, 1500, 500};

bool is_fit(const player_rec& player) { return player.injury_weeks == 0; }

std::optional<Division> youth_level(Money investment) {
    for (const Division level : league_divisions) {
        if (investment >= investment_for_level[index_of(level)]) return level;
    }
    return std::nullopt;
}

// A free slot while the squad has one; then the place of its last injured player, so that each trainee makes one more
// fit player. Null in a full squad with nobody injured.
player_rec* trainee_place(int club) {
    if (teams[club].squad_size < squad_slots) {
        ++teams[club].squad_size;
        return &squad(club).back();
    }
    for (int slot = squad_slots - 1; slot >= 0; --slot) {
        if (!is_fit(squad(club)[slot])) return &squad(club)[slot];
    }
    return nullptr;
}

} // namespace

bool squad_fit(int club) {
    return teams[club].squad_size >= match_squad_size &&
           std::ranges::all_of(squad(club).first(match_squad_size), is_fit);
}

int youths_required(int club) {
    return std::max(0, match_squad_size - static_cast<int>(std::ranges::count_if(squad(club), is_fit)));
}

void create_youth(player_rec& player) {
    player = {};
    player.name = random_surname();
    player.position = random_position();
    player.age = youngest_trainee + chance(trainee_ages);
    player.contract_years = 1;
    for (std::uint8_t& attribute : player.attributes) attribute = least_trainee_skill + chance(trainee_skills);
}

void add_trainees(int club, int count) {
    for (int added = 0; added < count; ++added) {
        player_rec* place = trainee_place(club);
        if (place == nullptr) return;
        create_youth(*place);
    }
}

bool draw_youth_player(int manager) {
    if (chance(100) != 1) return false;
    const int club = managers[manager].club;
    const std::optional<Division> level = youth_level(managers[manager].youth_investment);
    if (!level || teams[club].squad_size == squad_slots) return false;
    ++teams[club].squad_size;
    create_player(squad(club).back(), *level);
    return true;
}
