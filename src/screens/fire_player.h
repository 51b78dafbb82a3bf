#pragma once

#include "world/records.h"

/// The current manager pays off a player of his club, or is told on the present screen why he cannot. Either way it
/// waits for a click. Once the player has gone, the reference names whoever stood behind him.
void fire_player(int club, player_rec& player);
