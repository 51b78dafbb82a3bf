#pragma once

#include <cstdint>

#include "match/engine/match.h"

/// All that comes before the kick-off of the fixture at fixture_ptr: the computer clubs' line-ups, the gate, the
/// training, the squad entries and the zone maps. A match without a watcher is unwatched.
Match set_up_match(int a, int b, Watcher watcher = {});

/// 2 for 0, and at most 99.
std::uint8_t fix_stats(std::uint8_t value);

/// Puts every attribute of both squads through fix_stats(), for good.
void check_stats(int a, int b);
