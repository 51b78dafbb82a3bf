#include "world/chance.h"

void seed_chance(std::uint64_t seed) {
    // Seeds are clock readings that lie close together: stirring keeps their games from resembling one another.
    seed = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9U;
    seed = (seed ^ (seed >> 27)) * 0x94D049BB133111EBU;
    random_generator.state = seed ^ (seed >> 31);
}

int tensided_dice(int n) {
    int sum = 0;
    for (int die = 0; die < n; ++die) sum += chance(10);
    return sum;
}
