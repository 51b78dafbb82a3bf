#pragma once

#include "world/fixtures.h"

/// Makes the current fixture one of the test's choosing, so that the engine can be called for it.
inline void take_fixture(Competition competition, int home, int away, TieMode mode = TieMode::one_match) {
    fixture_rec& fixture = current_fixture();
    fixture.competition = competition;
    fixture.home = home;
    fixture.away = away;
    fixture.tie_mode = mode;
}
