/*
 * Sizes the two global tables from the build's club count, teams before players, and releases them
 * in reverse order.
 */
#include "world/world.h"

#include "language/language.h"
#include "world/allocate.h"

WorldMemory alloc_world() {
    num_teams = build_settings().club_count;
    if (!allocate(teams, num_teams)) return WorldMemory::none_for_teams;
    if (!allocate(players, num_teams * squad_slots)) return WorldMemory::none_for_players;
    return WorldMemory::allocated;
}

void free_world() {
    release(players);
    release(teams);
}
