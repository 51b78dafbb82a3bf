#pragma once

#include <cstdint>

#include "support/paths.h"

/// Sets up the standard clubs and their first season's fixtures as a new game does, with no human manager yet.
/// An OtherSettings made beforehand decides the number of clubs.
void seed_world(std::uint64_t seed = 1);

/// Gives a league club to one more human manager, with what a new manager starts on, and makes it his turn.
/// Returns his number.
int add_human_manager(int club);
