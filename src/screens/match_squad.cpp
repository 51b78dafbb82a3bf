#include "screens/squad.h"

// UNBUILT
int select_players_LITE(int, int subs_left, std::span<squad_rec, squad_slots>) { return subs_left; }
