#pragma once

#include "match/live/formation_view.h"
#include "support/fixture_in_hand.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/run_options.h"

/// A started machine and a fresh world, in which a human manager's club is about to play a computer club.
class MatchDayTest : public MachineTest {
protected:
    static constexpr int human_club = 0;
    static constexpr int computer_club = 1;

    MatchDayTest() {
        machine_speed = 100'000;
        load_voplyrs();
        seed_world();
        add_human_manager(human_club);
        take_fixture(Competition::premier, human_club, computer_club);
    }
};
