/*
 * Gives the host an endless script, then sets up memory, world and players before it fills every
 * free manager's place with a job, and returns false at the first check that fails.
 */
#pragma once

#include <filesystem>

#include "host/headless/headless.h"
#include "platform/emm.h"
#include "platform/text.h"
#include "world/jobs.h"
#include "world/team_file.h"
#include "world/world.h"

/// A new game with four managers. Call it once.
inline bool start_game() {
    std::filesystem::current_path(CD_DIR "/common");
    host::feed_script([] { return "run 1000000"; });
    load_fonts();
    if (!emm_test() || !emm_alloc(emm_pages_needed) || alloc_world() != WorldMemory::allocated) return false;
    if (!read_team_file("CUSTOM.DAT")) return false;
    randomise_players();
    // The count doubles as the index of the manager being added.
    for (; num_managers < max_managers; ++num_managers) {
        accept_job(num_managers, "BENCH", job_offers(num_managers, beginners_worth).front());
        begin_career(num_managers);
    }
    return true;
}
