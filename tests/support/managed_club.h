#pragma once

#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/fixtures.h"
#include "world/training_markers.h"
#include "world/world.h"

/// A human manager's turn before the first match of the season, which his club plays away.
class ManagedClub : public MachineTest {
protected:
    ManagedClub() {
        seed_world();
        club = current_fixture().away;
        add_human_manager(club);
        clear_training_markers();
    }

    int club = 0;
    manager_rec& books = managers[0];
};
