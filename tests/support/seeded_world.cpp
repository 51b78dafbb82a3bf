#include "support/seeded_world.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/paths.h"
#include "world/chance.h"
#include "world/fixtures.h"
#include "world/formulas.h"
#include "world/line_up.h"
#include "world/play_offs.h"
#include "world/staff_rolls.h"
#include "world/team_file.h"
#include "world/training_markers.h"
#include "world/world.h"

std::vector<std::uint8_t> cd_file(std::string_view path) {
    std::ifstream file(cd_directory() / path, std::ios::binary);
    if (!file) throw std::runtime_error("the CD has no " + std::string(path));
    return {std::istreambuf_iterator<char>(file), {}};
}

void seed_world(std::uint64_t seed) {
    seed_chance(seed);
    managers = {};
    num_managers = current_manager = current_week = 0;
    play_offs = {};
    clear_training_markers();

    if (alloc_world() != WorldMemory::allocated || !read_teams(cd_file("teams/soccer.Eng"))) {
        throw std::runtime_error("the team file is refused");
    }
    randomise_players();

    const auto bytes = cd_file("common/INITFIXT.DAT");
    std::vector<fixture_rec> calendar(bytes.size() / sizeof(fixture_rec));
    std::memcpy(calendar.data(), bytes.data(), calendar.size() * sizeof(fixture_rec));
    if (!generate_fixtures(calendar)) throw std::runtime_error("the fixture template is refused");
}

int add_human_manager(int club) {
    current_manager = num_managers++;
    team_rec& team = teams[club];
    team.computer_run = false;
    team.manager = current_manager;
    team.manager_name = "TESTER";
    select_computer_team(club);

    manager_rec& manager = manager_in_turn();
    manager.club = club;
    manager.salary = get_salary(club);
    manager.contract_years = 1;
    manager.target_position = 10;
    manager.stands = initial_stands[index_of(team.division)];
    for (int shop = 0; shop < shop_count; ++shop) manager.profit_levels[shop] = 200;
    manager.balance = manager.last_balance = 500'000;
    std::copy_n(preset_formations.begin(), own_formation_count, manager.formations.begin());
    appoint_staff(manager, team.division);
    return current_manager;
}
