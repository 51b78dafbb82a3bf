#pragma once

#include "world/ties.h"

/// Club a kicks first, and the two counts always differ. A watched shoot-out shows every kick, whatever anims_on says.
Score penalty_shoot_out(int club_a, int club_b, bool watched);

/// Shows the shoot-out's score and waits for a click.
void penalty_text(int goals_a, int goals_b, int club_a, int club_b);
