/*
 * Resets the global world and refills it from the built CD's team file and fixture template,
 * throwing if either is refused. add_human_manager() builds on that: seed_world() empties the
 * managers, so it has to come first.
 */
#include "support/seeded_world.h"

#include <cstring>
#include <stdexcept>

#include "world/chance.h"
#include "world/fixtures.h"
#include "world/jobs.h"
#include "world/play_offs.h"
#include "world/team_file.h"
#include "world/training_markers.h"
#include "world/world.h"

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
    // The new number is the count before it grows, so the first manager after seed_world() is
    // number 0.
    current_manager = num_managers++;
    accept_job(current_manager, "TESTER", {.club = club, .salary = 0, .target_position = 10});
    begin_career(current_manager);
    return current_manager;
}
