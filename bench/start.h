#pragma once

#include <filesystem>

#include "host/headless/headless.h"
#include "platform/emm.h"
#include "platform/text.h"
#include "world/jobs.h"
#include "world/team_file.h"
#include "world/world.h"

/// The machine as the game starts it, with nobody at the mouse. Call it once.
inline bool start_machine() {
    std::filesystem::current_path(CD_DIR "/common");
    host::feed_script([] { return "run 1000000"; });
    load_fonts();
    return emm_test() && emm_alloc(emm_pages_needed);
}

/// The same, and a new game with four managers.
inline bool start_game() {
    if (!start_machine() || alloc_world() != WorldMemory::allocated || !read_team_file("CUSTOM.DAT")) return false;
    randomise_players();
    for (; num_managers < max_managers; ++num_managers) {
        accept_job(num_managers, "BENCH", job_offers(num_managers, beginners_worth).front());
        begin_career(num_managers);
    }
    return true;
}
